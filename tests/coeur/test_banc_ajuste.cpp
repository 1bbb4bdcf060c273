// Le banc de cloches réel du moteur, piloté par une courbe ajustée : la réponse analytique sur laquelle
// l'ajustement travaille est bien celle qu'on entend, et la case de publication transmet tout.
#include <gtest/gtest.h>

#include <algorithm>

#include "coeur/calcul_courbe.h"
#include "essai/appris.h"
#include "essai/moteur.h"
#include "essai/spectres.h"
#include "moteur/courbe_publiee.h"
#include "moteur/egaliseur.h"
#include "moteur/reponse.h"

using namespace talve;

namespace {

// La voix d'essai sur un spectre façonné, la famille choisie à la main.
Appris apprisFaconne(int famille)
{
    Appris a = essai::apprisVoix();
    a.spectre = essai::avecBosse(essai::avecOndulation(essai::spectreDroit(-22, -1.5), 4, 7), 2500, -9, 0.25);
    a.famille = famille;
    return a;
}

} // namespace

TEST(BancAjuste, LesClochesReellesSuiventLOracle)
{
    struct Cas { const char* nom; double fs; int famille; };
    const Cas cas[] = {{"48 kHz, mix", 48000, mix}, {"44,1 kHz, voix", 44100, voix}, {"22,05 kHz, auto", 22050, familleAuto}};
    for (const auto& c : cas) {
        Appris a = apprisFaconne(c.famille);
        const Reglage r = calculerCourbe(a, c.fs).reglage;
        ASSERT_GT(*std::max_element(r.gains.begin(), r.gains.end()), 1.0f) << c.nom;

        CourbePubliee publication;
        publication.publier(r.gains, r.compensation, 0.0f, r.nbClochesUtiles);
        const size_t etablissement = static_cast<size_t>(1.5 * c.fs), mesure = static_cast<size_t>(c.fs);
        for (double f : {31.5, 80.0, 200.0, 445.0, 1000.0, 2500.0, 3150.0, 5600.0, 9000.0, 14000.0}) {
            if (f >= partNyquistCloches * c.fs)
                continue;
            Egaliseur e;
            e.preparer(c.fs);
            auto gauche = essai::sinus(etablissement + mesure, c.fs, f, essai::amplitudeEssai);
            auto droite = gauche;
            const auto entree = gauche;
            essai::traiterParBlocs(e, publication, gauche, droite, 512, 1.0);
            ASSERT_EQ(e.nbClochesActives(), r.nbClochesUtiles) << c.nom;
            const double mesureDb = essai::enDb(essai::amplitudeSinus(gauche, etablissement, f, c.fs) /
                                                essai::amplitudeSinus(entree, etablissement, f, c.fs));
            // À 100 % : la réponse du banc plus la compensation de l'entrée 32.
            const double attendu = reponseBanc(r.gains, r.nbClochesUtiles, c.fs, f, 1.0) + r.compensation[32];
            EXPECT_NEAR(mesureDb, attendu, 0.01) << c.nom << ", " << f << " Hz";
            EXPECT_FLOAT_EQ(e.affichageCompensationDb.load(), r.compensation[32]) << c.nom;
        }
    }
}
