// À part : les macros de Xlib ne doivent pas croiser celles de GoogleTest.
#include "erreurs_x.h"

#include <X11/Xlib.h>

namespace talve::test {

namespace {
int ignorer(::Display*, ::XErrorEvent*) { return 0; }
}

void ignorerErreursX() { XSetErrorHandler(ignorer); }

} // namespace talve::test
