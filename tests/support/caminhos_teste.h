#pragma once
// Folders of the checkout and of the build the tests read from. They are
// filled in one generated file of the test support library, so that no
// compile line of a test carries an absolute path: the compiler cache then
// serves every checkout of the project from the same entries.
#include <string>

// <source root>/<relativo>
std::string QuorvexCaminhoFonte(const char* relativo);
// The build folder (holds bin/, tools/ and the tests' outputs).
std::string QuorvexPastaBuild();
