#include <gtest/gtest.h>

#include <cmath>

#include "analyse/ajustement.h"
#include "analyse/dessin.h"
#include "familles/familles.h"

using namespace talve;

// Valeurs de référence calculées à part par une seconde mise en œuvre, indépendante de celle-ci
// (reference_dessin.py, en double) : elles figent chaque constante et chaque étape du dessin et de l'ajustement.

namespace {

Bandes spectreReference()
{
    Bandes s;
    for (int j = 0; j < nbBandes; ++j)
        s[static_cast<size_t>(j)] = static_cast<float>(-24.0 - 1.5 * std::log2(frequenceBande(j) / 1000.0) +
                                                       5.0 * std::sin(1.3 * j) + 3.0 * std::cos(0.45 * j));
    return s;
}

// Bruit de fond qui remonte vers 90 Hz, à quelques dB du spectre dans le grave.
Bandes bruitReference()
{
    Bandes b;
    for (int j = 0; j < nbBandes; ++j) {
        const double d = (std::log2(frequenceBande(j) / 1000.0) + 3.5) / 0.8;
        b[static_cast<size_t>(j)] = static_cast<float>(-70.0 + 45.0 * std::exp(-0.5 * d * d));
    }
    return b;
}

struct Reference {
    const char* nom;
    int famille;
    double confiance, pente, fs;
    bool aBruit;
    int zoneBas, zoneHaut, coeurBas, coeurHaut;
    double decalage;
    Bandes correction;
};

const Reference references[] = {
    {"kick", kick, 0.45, -4.0, 48000.0, true, 4, 52, 4, 52, 0.9717766479830061,
     {0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.033007f, 0.200539f, 0.399420f, 1.093315f, 2.054588f, 1.627944f, 0.263498f, -0.236754f, -0.593210f, -0.220395f, -0.599154f, -0.898792f, -0.827366f, 0.245333f, 1.560648f, 1.847908f, 1.270414f, 1.271172f, 2.018620f, 2.345415f, 1.096431f, -0.129577f, -0.259271f, 0.550655f, 1.009476f, 0.154453f, -0.426905f, 0.074230f, 1.261289f, 2.326309f, 1.815492f, 1.324767f, 1.688496f, 2.368986f, 1.653910f, 0.184750f, -0.542984f, -0.074389f, 0.921178f, 0.752660f, -0.079465f, -0.118021f, 0.776634f, 1.204738f, 1.132434f, 0.475693f, 0.061409f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f}},
    {"voix", voix, 1.0, -3.0, 44100.0, false, 14, 56, 14, 56, 2.757865042757203,
     {0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, -1.223165f, -3.550296f, -4.838884f, -1.305965f, 3.207701f, 4.086398f, 2.562088f, 2.541170f, 4.330769f, 4.697511f, 1.945508f, -1.014745f, -1.318913f, 0.750416f, 2.011879f, -0.140850f, -1.547291f, -0.167938f, 2.927598f, 4.835608f, 4.259553f, 3.309245f, 4.083032f, 4.921112f, 3.661079f, 0.813961f, -0.724505f, 0.588725f, 3.172531f, 2.938213f, 1.116673f, 1.046782f, 2.446853f, 2.573310f, 1.671806f, 0.271547f, 0.000000f, 0.000000f, 0.000000f, -0.251170f, -1.329589f, -0.985996f, -0.157463f, 0.000000f, 0.000000f, 0.000000f, 0.000000f}},
    {"basse", basse, 0.65, -6.0, 48000.0, true, 3, 49, 3, 49, 1.3195234873260233,
     {0.000000f, 0.000000f, 0.000000f, 0.176294f, 0.954430f, 1.577190f, 1.515216f, 2.091022f, 3.061443f, 2.703137f, 1.339515f, 0.228344f, -0.150303f, -0.035358f, -0.031305f, -0.210863f, -0.172717f, 0.947867f, 2.150864f, 2.645956f, 1.968955f, 1.912374f, 2.717925f, 2.977422f, 1.519912f, 0.039709f, -0.174421f, 0.722094f, 1.215483f, 0.133215f, -0.615508f, -0.022879f, 1.578844f, 2.709330f, 1.898360f, 1.220809f, 1.627712f, 2.325345f, 1.016897f, -1.388312f, -2.580471f, -2.108223f, -0.960226f, -1.229522f, -2.263790f, -2.355236f, -1.221832f, -0.178726f, -0.047664f, -0.270098f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f, 0.000000f}},
    {"mix", mix, 0.35, 0.0, 96000.0, false, 4, 57, 4, 57, 1.37161213869922,
     {0.000000f, 0.000000f, 0.000000f, 0.000000f, -0.576655f, -1.184987f, -1.497327f, -0.637700f, 0.784351f, 0.277936f, -1.553603f, -2.394736f, -1.798334f, -0.715366f, -1.214532f, -2.307952f, -2.312331f, -0.812330f, 1.308259f, 1.449165f, 0.654072f, 0.742627f, 1.838036f, 2.387900f, 0.828098f, -0.604057f, -0.659274f, 0.438137f, 1.130503f, 0.176938f, -0.423244f, 0.267792f, 1.592433f, 2.688648f, 2.603179f, 2.221474f, 2.599261f, 2.763039f, 2.103503f, 1.252592f, 0.669243f, 1.241542f, 1.989585f, 1.935482f, 1.467430f, 1.371612f, 1.396298f, 1.615943f, 2.154904f, 2.376766f, 2.386605f, 2.345528f, 1.729524f, 1.412249f, 1.371612f, 1.260026f, 0.655916f, 0.155260f, 0.000000f, 0.000000f, 0.000000f}},
};

const Courbe gainsKick = {-0.06581f, -0.03130f, -0.36820f, 2.14086f, 0.17519f, -0.73404f, -0.01452f, -1.65735f, 1.73091f, 0.38394f, 1.44762f, 1.18283f, -1.47065f, 1.62624f, -1.52019f, 0.98658f, 1.40436f, 0.56322f, 2.06545f, -1.88083f, 1.27559f, -0.50224f, 0.25538f, 1.25636f, -0.31453f, -0.02811f, -0.02179f, -0.00733f, -0.00475f};
const TableCompensation tableKick = {0.00000f, -0.00194f, -0.00401f, -0.00619f, -0.00850f, -0.01093f, -0.01348f, -0.01616f, -0.01896f, -0.02189f, -0.02494f, -0.02812f, -0.03143f, -0.03487f, -0.03843f, -0.04213f, -0.04595f, -0.04991f, -0.05400f, -0.05822f, -0.06258f, -0.06707f, -0.07169f, -0.07645f, -0.08135f, -0.08638f, -0.09155f, -0.09686f, -0.10231f, -0.10790f, -0.11363f, -0.11950f, -0.12551f, -0.13167f, -0.13796f, -0.14440f, -0.15099f, -0.15772f, -0.16459f, -0.17162f, -0.17879f, -0.18610f, -0.19357f, -0.20118f, -0.20894f, -0.21686f, -0.22492f, -0.23314f, -0.24150f, -0.25002f, -0.25869f, -0.26752f, -0.27650f, -0.28564f, -0.29493f, -0.30437f, -0.31397f, -0.32373f, -0.33365f, -0.34373f, -0.35396f, -0.36435f, -0.37491f, -0.38562f, -0.39649f};

const Courbe gainsVoix = {0.00367f, 0.00666f, 0.00489f, 0.03500f, -0.00589f, 0.27181f, 0.81112f, -7.07031f, 4.32012f, 1.00108f, 3.16775f, 2.34667f, -3.88439f, 3.74153f, -3.95240f, 2.24777f, 3.15407f, 1.62168f, 4.09258f, -3.78949f, 3.40928f, -0.07351f, 1.44608f, 1.60509f, -0.83754f, 0.44330f, -1.34400f, -0.23178f, 0.05034f};
const TableCompensation tableVoix = {0.00000f, 0.00819f, 0.01531f, 0.02137f, 0.02638f, 0.03033f, 0.03323f, 0.03510f, 0.03593f, 0.03572f, 0.03449f, 0.03224f, 0.02898f, 0.02470f, 0.01942f, 0.01315f, 0.00588f, -0.00238f, -0.01161f, -0.02182f, -0.03299f, -0.04513f, -0.05823f, -0.07227f, -0.08726f, -0.10319f, -0.12005f, -0.13783f, -0.15653f, -0.17615f, -0.19668f, -0.21810f, -0.24042f, -0.26363f, -0.28772f, -0.31269f, -0.33853f, -0.36523f, -0.39279f, -0.42120f, -0.45046f, -0.48056f, -0.51150f, -0.54326f, -0.57584f, -0.60924f, -0.64345f, -0.67847f, -0.71428f, -0.75088f, -0.78827f, -0.82644f, -0.86538f, -0.90509f, -0.94557f, -0.98679f, -1.02877f, -1.07150f, -1.11496f, -1.15915f, -1.20407f, -1.24971f, -1.29607f, -1.34313f, -1.39090f};

} // namespace

TEST(Reference, Dessin)
{
    for (const auto& r : references) {
        const EtapesDessin e =
            dessinerEtapes(spectreReference(), bruitReference(), r.aBruit, r.famille, r.confiance, r.pente, r.fs);
        const Dessin& d = e.dessin;
        ASSERT_TRUE(d.valide) << r.nom;
        EXPECT_EQ(d.zoneBas, r.zoneBas) << r.nom;
        EXPECT_EQ(d.zoneHaut, r.zoneHaut) << r.nom;
        EXPECT_EQ(d.coeurBas, r.coeurBas) << r.nom;
        EXPECT_EQ(d.coeurHaut, r.coeurHaut) << r.nom;
        EXPECT_NEAR(e.decalage, r.decalage, 1e-6) << r.nom;
        for (size_t j = 0; j < nbBandes; ++j)
            EXPECT_NEAR(d.correction[j], r.correction[j], 1e-4) << r.nom << ", bande " << j;
    }
}

TEST(Reference, AjustementEtCompensation)
{
    struct Cas { const Reference& r; const Courbe& gains; const TableCompensation& table; };
    for (const auto& c : {Cas{references[0], gainsKick, tableKick}, Cas{references[1], gainsVoix, tableVoix}}) {
        const Dessin d = dessiner(spectreReference(), bruitReference(), c.r.aBruit, c.r.famille, c.r.confiance,
                                  c.r.pente, c.r.fs);
        const Reglage reglage = ajuster(d, spectreReference(), c.r.fs);
        for (size_t k = 0; k < nbCloches; ++k)
            EXPECT_NEAR(reglage.gains[k], c.gains[k], 1e-3) << c.r.nom << ", cloche " << k;
        for (size_t k = 0; k < nbCompensation; ++k)
            EXPECT_NEAR(reglage.compensation[k], c.table[k], 1e-4) << c.r.nom << ", entrée " << k;
    }
}
