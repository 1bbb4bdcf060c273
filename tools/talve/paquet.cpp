#include "talve/paquet.h"

#include <cstdlib>
#include <filesystem>

#include "hote/format_lv2.h"
#include "talve/echec.h"
#include "talve/processus.h"

namespace talve::cli {

const char* const variablePaquet = "TALVE_PLUGIN";

namespace {

namespace fs = std::filesystem;

const char* const nomPaquet = "Talve.vst3";
// Les dossiers VST3 que Steinberg prévoit sous Linux après celui de l'utilisateur (~/.vst3).
const char* const dossiersSysteme[] = {"/usr/lib/vst3", "/usr/local/lib/vst3"};

} // namespace

RecherchePaquet chercherPaquet(const LieuxPaquet& lieux)
{
    RecherchePaquet r;
    // Regarde le chemin tel qu'il est dit (« bin/../lib » sans passer par bin).
    const auto essayer = [&r](const fs::path& chemin) {
        const auto dit = chemin.lexically_normal();
        r.cherches.push_back(dit.string());
        if (fs::exists(dit))
            r.choisi = r.cherches.back();
        return !r.choisi.empty();
    };
    // Un paquet désigné est celui-là ou aucun : chercher ailleurs chargerait en silence autre chose.
    for (const auto& designe : {lieux.option, lieux.variable})
        if (designe && !designe->empty()) {
            essayer(fs::absolute(*designe));
            return r;
        }
    // À côté de l'outil : installé (<préfixe>/bin et <préfixe>/lib/vst3), ou dans sa construction.
    const auto dossierOutil = fs::path(lieux.programme).parent_path();
    for (const char* relatif : {TALVE_PAQUET_INSTALLE, TALVE_PAQUET_CONSTRUIT})
        if (essayer(dossierOutil / relatif))
            return r;
    if (!lieux.maison.empty() && essayer(fs::path(lieux.maison) / ".vst3" / nomPaquet))
        return r;
    for (const auto& dossier : lieux.systeme)
        if (essayer(fs::path(dossier) / nomPaquet))
            return r;
    return r;
}

RecherchePaquet chercherPaquet(const std::optional<std::string>& option)
{
    LieuxPaquet lieux;
    lieux.option = option;
    if (const char* v = std::getenv(variablePaquet))
        lieux.variable = v;
    lieux.programme = cheminDuProgramme();
    if (const char* maison = std::getenv("HOME"))
        lieux.maison = maison;
    lieux.systeme.assign(std::begin(dossiersSysteme), std::end(dossiersSysteme));
    return chercherPaquet(lieux);
}

std::string paquetAcharger(const std::optional<std::string>& option)
{
    const auto r = chercherPaquet(option);
    // L'outil relit l'état du plug-in tel qu'un hôte VST3 l'enregistre (rapports, --etat) : VST3 seulement.
    if (!r.cherches.empty() && hote::lv2::estPaquet(juce::String::fromUTF8(r.cherches.front().c_str())))
        throw Echec{Code::usage, "--plugin : l'outil charge le plug-in en VST3, pas « " + r.cherches.front()
                                     + " » (le paquet LV2 se charge dans un hôte LV2, ou dans build/talve_hote_console)."};
    if (!r.choisi.empty())
        return r.choisi;
    std::string message = "Paquet du plug-in introuvable. Cherché :";
    for (const auto& c : r.cherches)
        message += "\n  " + c;
    message += std::string("\n--plugin CHEMIN ou ") + variablePaquet + "=CHEMIN désigne un paquet Talve.vst3.";
    throw Echec{Code::paquetIntrouvable, message};
}

} // namespace talve::cli
