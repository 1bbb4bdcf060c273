#pragma once
// La souris d'un utilisateur, simulée par le système de fenêtres lui-même (XTest sous X, SendInput sous
// Windows) : la fenêtre du plug-in, enchâssée dans celle de l'hôte, reçoit un clic qu'elle ne distingue
// pas d'un vrai.

namespace talve::hote::souris {

// Un clic gauche au point (en pixels) d'une fenêtre native de l'hôte ; faux, sans clic, si le point
// n'est pas sur l'écran.
bool cliquer(void* fenetreNative, int x, int y);

} // namespace talve::hote::souris
