// Remplace malloc et ses cousins, toutes les formes de new et delete, et les primitives de
// verrou et d'attente de la bibliothèque C, pour compter ce qu'en fait le fil armé.
#include "temps_reel/surveillance.h"

#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace talve::essai {

namespace {
// Both variables are per thread, so what other threads do while this one is armed never touches
// its counts, and updating them needs no synchronisation.
thread_local bool arme = false;
thread_local Compte compte;
} // namespace

// Clears the counts before raising the flag, so the next desarmer returns only what this thread
// did since this call; arming twice starts again from zero.
void armer()
{
    compte = {};
    arme = true;
}

// Lowers the flag before copying the counts, so nothing done afterwards on this thread is added.
// The counts stay in place until the next armer.
Compte desarmer()
{
    arme = false;
    return compte;
}

} // namespace talve::essai

using talve::essai::arme;
using talve::essai::compte;

extern "C" {
// glibc's own entry points to its allocator. The replacements below call these, since calling
// malloc or free by name would come straight back into them, and looking the originals up with
// dlsym could itself allocate.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

// Counts calls, not bytes or live blocks: freeing a non-null pointer adds one just as an
// allocation does, so a new followed by its delete gives 2.
void noterAllocation()
{
    if (arme)
        ++compte.allocations;
}

// L'original de la bibliothèque C, cherché une fois (sans compter ce que la recherche alloue),
// puis appelé après avoir compté l'attente.
template <class R, class... A>
R attendre(std::atomic<R (*)(A...)>& original, const char* nom, A... arguments)
{
    // Counts the call before it is made, whether or not it blocks: a lock on a free mutex adds one
    // too.
    if (arme)
        ++compte.attentes;
    // Relaxed order is enough: two threads that both find nullptr look up the same function and
    // store the same address, and nothing else is published through it.
    auto fonction = original.load(std::memory_order_relaxed);
    if (fonction == nullptr) {
        // dlsym may allocate or lock through these very replacements, so the flag is lowered
        // around it, then put back as it was, which is false for a thread that isn't armed.
        const bool etaitArme = arme;
        arme = false;
        // RTLD_NEXT searches the objects that come after this one; a default search could return
        // the replacement itself, and the call would then recurse without end.
        fonction = reinterpret_cast<R (*)(A...)>(dlsym(RTLD_NEXT, nom));
        original.store(fonction, std::memory_order_relaxed);
        arme = etaitArme;
    }
    return fonction(arguments...);
}

// A size of 0 is raised to 1 because malloc(0) may give null, which nouveau would take for a lack
// of memory, while operator new must give a non-null pointer.
void* allouer(std::size_t taille)
{
    noterAllocation();
    return __libc_malloc(taille == 0 ? 1 : taille);
}

void* allouerAligne(std::size_t alignement, std::size_t taille)
{
    noterAllocation();
    return __libc_memalign(alignement, taille == 0 ? 1 : taille);
}

// One release for both kinds of block: glibc's free accepts those from __libc_malloc and
// __libc_memalign alike, so the aligned deletes can end here too. Null is passed on but not
// counted, as it frees nothing.
void liberer(void* p)
{
    if (p != nullptr)
        noterAllocation();
    __libc_free(p);
}

void* nouveau(std::size_t taille)
{
    if (void* p = allouer(taille))
        return p;
    throw std::bad_alloc();
}

void* nouveauAligne(std::size_t taille, std::align_val_t alignement)
{
    if (void* p = allouerAligne(static_cast<std::size_t>(alignement), taille))
        return p;
    throw std::bad_alloc();
}

// Constant-initialised to nullptr, these are ready before the constructors of global objects run,
// so a lock taken that early still finds its original through attendre.
std::atomic<int (*)(pthread_mutex_t*)> mutexLock{nullptr};
std::atomic<int (*)(pthread_mutex_t*)> mutexTrylock{nullptr};
std::atomic<int (*)(pthread_mutex_t*, const timespec*)> mutexTimedlock{nullptr};
std::atomic<int (*)(pthread_rwlock_t*)> rwlockRdlock{nullptr};
std::atomic<int (*)(pthread_rwlock_t*)> rwlockWrlock{nullptr};
std::atomic<int (*)(pthread_cond_t*, pthread_mutex_t*)> condWait{nullptr};
std::atomic<int (*)(pthread_cond_t*, pthread_mutex_t*, const timespec*)> condTimedwait{nullptr};
std::atomic<int (*)(sem_t*)> semWait{nullptr};
std::atomic<int (*)(const timespec*, timespec*)> dormir{nullptr};
std::atomic<int (*)(clockid_t, int, const timespec*, timespec*)> dormirHorloge{nullptr};
std::atomic<int (*)()> ceder{nullptr};

} // namespace

extern "C" {

void* malloc(std::size_t taille)
{
    noterAllocation();
    return __libc_malloc(taille);
}
void* calloc(std::size_t nombre, std::size_t taille)
{
    noterAllocation();
    return __libc_calloc(nombre, taille);
}
void* realloc(void* p, std::size_t taille)
{
    noterAllocation();
    return __libc_realloc(p, taille);
}
void free(void* p) { liberer(p); }
void* memalign(std::size_t alignement, std::size_t taille)
{
    noterAllocation();
    return __libc_memalign(alignement, taille);
}
void* aligned_alloc(std::size_t alignement, std::size_t taille) { return memalign(alignement, taille); }
// Reports failure through its return value and leaves *sortie untouched then; the count comes from
// memalign.
int posix_memalign(void** sortie, std::size_t alignement, std::size_t taille)
{
    void* p = memalign(alignement, taille);
    if (p == nullptr)
        return ENOMEM;
    *sortie = p;
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t* m) { return attendre(mutexLock, "pthread_mutex_lock", m); }
int pthread_mutex_trylock(pthread_mutex_t* m) { return attendre(mutexTrylock, "pthread_mutex_trylock", m); }
int pthread_mutex_timedlock(pthread_mutex_t* m, const timespec* t)
{
    return attendre(mutexTimedlock, "pthread_mutex_timedlock", m, t);
}
int pthread_rwlock_rdlock(pthread_rwlock_t* v) { return attendre(rwlockRdlock, "pthread_rwlock_rdlock", v); }
int pthread_rwlock_wrlock(pthread_rwlock_t* v) { return attendre(rwlockWrlock, "pthread_rwlock_wrlock", v); }
int pthread_cond_wait(pthread_cond_t* c, pthread_mutex_t* m) { return attendre(condWait, "pthread_cond_wait", c, m); }
int pthread_cond_timedwait(pthread_cond_t* c, pthread_mutex_t* m, const timespec* t)
{
    return attendre(condTimedwait, "pthread_cond_timedwait", c, m, t);
}
int sem_wait(sem_t* s) { return attendre(semWait, "sem_wait", s); }
int nanosleep(const timespec* duree, timespec* reste) { return attendre(dormir, "nanosleep", duree, reste); }
int clock_nanosleep(clockid_t horloge, int options, const timespec* duree, timespec* reste)
{
    return attendre(dormirHorloge, "clock_nanosleep", horloge, options, duree, reste);
}
int sched_yield() { return attendre(ceder, "sched_yield"); }

} // extern "C"

// These reach __libc_malloc through allouer and not through the malloc above, so one new counts
// once, not twice.
void* operator new(std::size_t taille) { return nouveau(taille); }
void* operator new[](std::size_t taille) { return nouveau(taille); }
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept { return allouer(taille); }
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept { return allouer(taille); }
void* operator new(std::size_t taille, std::align_val_t a) { return nouveauAligne(taille, a); }
void* operator new[](std::size_t taille, std::align_val_t a) { return nouveauAligne(taille, a); }
void* operator new(std::size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allouerAligne(static_cast<std::size_t>(a), taille);
}
void* operator new[](std::size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allouerAligne(static_cast<std::size_t>(a), taille);
}
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { liberer(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { liberer(p); }
void operator delete(void* p, std::align_val_t) noexcept { liberer(p); }
void operator delete[](void* p, std::align_val_t) noexcept { liberer(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { liberer(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { liberer(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { liberer(p); }
