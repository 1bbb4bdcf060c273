# Le client LV2 de JUCE 7.0.5, corrigé : il écrit les points d'une liste de choix (famille, cible) en
# valeurs de 0 à 1 alors que le paramètre va de 0 à 13 ou 3 dans les mêmes unités que ses bornes. Une
# station qui montre la liste enverrait « Voix » comme 0,46, que le plug-in lirait « Auto ».
include("${CMAKE_CURRENT_LIST_DIR}/correctif_juce.cmake")
talve_lire_enveloppe(LV2 "LV2/juce_LV2_Client.cpp" client)

talve_remplacer_unique(client [=[
                    os << (i != 0 ? ", " : "") << "[\n"
                          "\t\trdfs:label \"" << text << "\" ;\n"
                          "\t\trdf:value " << value << " ;\n"
                          "\t]";
]=] [=[
                    // Talve : la valeur du point dans les unités du paramètre, celles de ses bornes.
                    const auto* plage = dynamic_cast<const RangedAudioParameter*> (&param);
                    const auto valeurPoint = plage != nullptr ? plage->convertFrom0to1 (value) : value;

                    os << (i != 0 ? ", " : "") << "[\n"
                          "\t\trdfs:label \"" << text << "\" ;\n"
                          "\t\trdf:value " << valeurPoint << " ;\n"
                          "\t]";
]=])

talve_compiler_enveloppe(LV2 juce_LV2_Client.cpp "${client}")
