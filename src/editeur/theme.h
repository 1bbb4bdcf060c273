#pragma once
// Suit le mode sombre du système tant que l'éditeur est ouvert.
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace belvane::theme {

// Vrai quand le Desktop de JUCE dit le système en mode sombre ; rien d'autre ne décide du thème.
bool estSombre();

class Suivi : public juce::DarkModeSettingListener {
public:
    using Rappel = std::function<void(bool sombre)>;
    using Source = std::function<bool()>;

    // S'inscrit auprès du Desktop ; la source n'est remplacée que par les tests.
    explicit Suivi(Rappel rappel, Source source = estSombre);
    ~Suivi() override;

    void darkModeSettingChanged() override;

    // N'appelle le rappel que si l'état a changé depuis la dernière fois.
    void verifie();
    bool dernierEtat() const { return dernier; }

private:
    Rappel rappel;
    Source source;
    bool dernier;

    JUCE_DECLARE_NON_COPYABLE(Suivi)
};

} // namespace belvane::theme
