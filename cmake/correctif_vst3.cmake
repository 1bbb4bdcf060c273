# L'enveloppe VST3 de JUCE 7.0.5, corrigée sur deux points :
# - elle croit la taille que la fin d'un état annonce pour ses données privées : un projet abîmé qui
#   annonce plus qu'il ne contient la fait lire hors du bloc et donner au processeur une taille absurde ;
# - elle donne aux listes de choix leur nombre de pas mais pas le drapeau kIsList : les stations les
#   montrent alors comme des curseurs de 0 à 1, sans leurs noms.
include("${CMAKE_CURRENT_LIST_DIR}/correctif_juce.cmake")
talve_lire_enveloppe(VST3 "VST3/juce_VST3_Wrapper.cpp" enveloppe)

talve_remplacer_unique(enveloppe [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
                size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                if (privateDataSize > 0)
                    setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                size -= sizeof (uint64);
            }
]=] [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
                const auto tailleFin = (uint64) jucePrivDataIdentifierSize + 2 * sizeof (uint64);

                // Talve : des données privées qui ne tiennent pas dans l'état ne sont pas une fin JUCE ;
                // l'état entier va au processeur, dont le lecteur est prudent.
                if (size >= tailleFin && privateDataSize <= size - tailleFin)
                {
                    size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                    if (privateDataSize > 0)
                        setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                    size -= sizeof (uint64);
                }
            }
]=])

talve_remplacer_unique(enveloppe [=[
            if (isBypassParameter)
                info.flags |= Vst::ParameterInfo::kIsBypass;
]=] [=[
            if (isBypassParameter)
                info.flags |= Vst::ParameterInfo::kIsBypass;

            // Talve : une liste de choix est une liste pour l'hôte, qui la montre et l'automatise par ses noms.
            if (dynamic_cast<const AudioParameterChoice*> (&param) != nullptr)
                info.flags |= Vst::ParameterInfo::kIsList;
]=])

talve_compiler_enveloppe(VST3 juce_VST3_Wrapper.cpp "${enveloppe}")
