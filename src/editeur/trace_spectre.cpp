#include "editeur/trace_spectre.h"

#include "dessin/lissage.h"
#include "editeur/textes.h"
#include "processeur/parametres.h"
#include "vues/nom_reference.h"

namespace talve {

namespace {
constexpr int debordApres = 2; // la courbe corrigée dépasse la zone de deux bandes

void poserCourbes(TraceSpectre& t, const Affichage& a, const RepereSpectre& r)
{
    const auto& rel = a.releve;
    const auto& d = rel.dessin;
    if (t.pret && rel.copieAppris.aBruit)
        t.bruit = courbeSpectre(lisser3(rel.copieAppris.bruit), 0, nbBandes - 1, r);
    // The live spectrum wins when there is one; otherwise the track curve falls back on the
    // smoothed spectrum kept with the drawing.
    if (rel.aSpectre || t.pret)
        t.piste = courbeSpectre(rel.aSpectre ? rel.spectreAffiche : d.lisse, 0, nbBandes - 1, r);
    // Leaving here keeps visee and apres empty, which is what removes them from a replay.
    if (!t.pret || rel.reecoute)
        return;
    // Sans ligne visée (zone trop étroite), rien à tracer : surtout pas une ligne à 0 dB. Une pente est une
    // droite d'un bord à l'autre de la zone ; une référence, sa forme, bande par bande.
    if (d.aVisee && viseLaReference(rel)) {
        t.visee = courbeSpectre(d.visee, d.zoneBas, d.zoneHaut, r);
    } else if (d.aVisee) {
        t.visee.startNewSubPath(r.x(frequenceBande(d.zoneBas)), r.y(d.visee[static_cast<size_t>(d.zoneBas)]));
        t.visee.lineTo(r.x(frequenceBande(d.zoneHaut)), r.y(d.visee[static_cast<size_t>(d.zoneHaut)]));
    }
    Bandes apres;
    // A band under seuilAbsent stays at niveauAbsent, so no correction can lift silence into view.
    // Elsewhere the gains add up in dB: a band at -40 with +3 of correction and -1 of compensation
    // lands at -38.
    for (size_t j = 0; j < apres.size(); ++j)
        apres[j] = d.lisse[j] < seuilAbsent ? niveauAbsent : d.lisse[j] + a.correctionBandes[j] + a.compensationDb;
    t.apres = courbeSpectre(apres, d.zoneBas - debordApres, d.zoneHaut + debordApres, r);
}

void poserLegende(TraceSpectre& t, const Affichage& a, const RepereSpectre& r)
{
    using S = ArticleLegende::Sorte;
    const auto& rel = a.releve;
    const auto vue = [coupe = r.coupe()](const juce::Path& chemin) { return courbeVisible(chemin, coupe); };
    const auto ajouter = [&](S sorte, const juce::String& texte) { t.legende.push_back({sorte, texte}); };
    if (!t.pret || rel.reecoute) {
        if (vue(t.piste))
            ajouter(S::piste, utf8(rel.aSpectre ? "ta piste (en cours d'écoute)" : "ta piste"));
        return;
    }
    const auto cibles = nomsCibles();
    const int cible = juce::jlimit(0, cibles.size() - 1, rel.copieAppris.cible);
    if (vue(t.piste))
        ajouter(S::piste, "ta piste");
    if (vue(t.visee))
        ajouter(S::visee, viseLaReference(rel) ? utf8("visé : ") + utf8(nomReference(rel.reference).c_str())
                                               : utf8("visé : ") + cibles[cible].toLowerCase());
    if (vue(t.apres))
        ajouter(S::apres, utf8("après (même volume)"));
    ajouter(S::zone, utf8("zone de l'instrument"));
    // Plus marqué dans la zone : le cœur, où se mesurent les écarts de la carte de la correction.
    ajouter(S::coeur, utf8("son cœur (écarts mesurés)"));
    if (vue(t.bruit))
        ajouter(S::bruit, "bruit de fond");
}

// Quand la carte ne peut pas tracer la pente visée, elle dit pourquoi ; rien pendant une réécoute.
juce::String texteSansVisee(const Affichage& a, bool viseeVisible)
{
    const auto& d = a.releve.dessin;
    if (!a.courbePresente || a.releve.reecoute)
        return {};
    const bool reference = viseLaReference(a.releve);
    // The message about the scale only makes sense for a target that was drawn, so the two cases
    // that leave its path empty are ruled out first.
    if (!d.valide)
        return utf8(reference ? "Pas de référence visée" : "Pas de pente visée")
               + utf8(" : aucune zone utile de l'instrument dans la piste.");
    if (!d.aVisee)
        return utf8(reference ? "Pas de référence visée" : "Pas de pente visée")
               + utf8(" : la zone de l'instrument est trop étroite pour corriger.");
    if (!viseeVisible)
        return utf8(reference ? "Référence visée sous l'échelle" : "Pente visée sous l'échelle")
               + utf8(" : la zone de l'instrument est bien plus faible que le reste de la piste.");
    return {};
}
} // namespace

TraceSpectre tracerSpectre(const Affichage& a, const RepereSpectre& r)
{
    TraceSpectre t;
    t.pret = a.courbePresente && a.releve.dessin.valide;
    poserCourbes(t, a, r);
    poserLegende(t, a, r);
    if (!t.pret && !a.releve.aSpectre && !a.courbePresente)
        t.invite = utf8(a.releve.sonAbsurde ? "Le son qui arrive est absurde : rien à tracer."
                                            : "Lance la lecture : j'écoute ta piste tout seul.");
    else
        t.note = texteSansVisee(a, courbeVisible(t.visee, r.coupe()));
    return t;
}

} // namespace talve
