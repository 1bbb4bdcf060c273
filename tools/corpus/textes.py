"""Ce que disent les voix du corpus : des phrases de tous les jours, écrites pour lui."""

ANGLAIS = [
    "Good evening, and thank you all for coming out tonight.",
    "We left the city early in the morning, before the rain started.",
    "The old bridge by the river was closed for most of the summer.",
    "Nobody could remember where the keys had been left the night before.",
    "She told me the train would be late again, so we walked instead.",
    "If you listen carefully, you can hear the sea from the kitchen window.",
    "There is a small bakery on the corner that opens at six.",
    "We will meet again next week to finish what we started.",
    "The garden looks much better now that the roses are in bloom.",
    "Please leave a message after the tone, and I will call you back.",
]

FRANCAIS = [
    "Bonsoir à tous, et merci d'être venus si nombreux ce soir.",
    "Nous sommes partis tôt le matin, avant que la pluie ne commence.",
    "Le vieux pont près de la rivière est resté fermé tout l'été.",
    "Personne ne se souvenait où les clés avaient été posées la veille.",
    "Elle m'a dit que le train aurait encore du retard, alors nous avons marché.",
    "En écoutant bien, on entend la mer depuis la fenêtre de la cuisine.",
    "Il y a une petite boulangerie au coin de la rue qui ouvre à six heures.",
    "Nous nous retrouverons la semaine prochaine pour finir ce que nous avons commencé.",
    "Le jardin est bien plus beau maintenant que les roses sont en fleurs.",
    "Laissez un message après le signal sonore, je vous rappellerai.",
]
