#pragma once
// Provisoire : moteur qui laisse passer le son tant que le vrai n'est pas branché.
#include <atomic>
#include <string>
namespace talve {
class Moteur {
public:
    void brancherParametres(std::atomic<float>*, std::atomic<float>*, std::atomic<float>*) {}
    void preparer(double) {}
    void reinitialiser() {}
    void traiter(float* const*, int, int, float, bool) {}
    void definirNomPiste(const std::string&) {}
};
}
