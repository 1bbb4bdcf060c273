/*
 * Calls back when the dark-mode state differs from the last one seen; the constructor only records
 * the starting state, without a callback.
 */
#include "editeur/theme.h"

namespace belvane::theme {

bool estSombre() { return juce::Desktop::getInstance().isDarkModeActive(); }

Suivi::Suivi(Rappel r, Source s) : rappel(std::move(r)), source(std::move(s)), dernier(source())
{
    juce::Desktop::getInstance().addDarkModeSettingListener(this);
}

Suivi::~Suivi() { juce::Desktop::getInstance().removeDarkModeSettingListener(this); }

void Suivi::darkModeSettingChanged() { verifie(); }

void Suivi::verifie()
{
    const bool etat = source();
    if (etat == dernier)
        return;
    // Stored before the call, so a callback that reads dernierEtat gets the new state.
    dernier = etat;
    if (rappel)
        rappel(etat);
}

} // namespace belvane::theme
