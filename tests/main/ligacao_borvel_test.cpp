// borvel carries SQLite's own archive: its exec maps no shared SQLite, and
// the copy it carries is the version every other program and test loads
// from the shared library, the one the headers describe.
#include "support/bibliotecas_pedidas.h"
#include "support/caminhos_teste.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qv {
namespace {

TEST(LigacaoBorvel, LevaOSQLiteDaMesmaVersaoENaoCarregaOCompartilhado) {
  const std::string programa = QuorvexPastaBuild() + "/bin/borvel";
  const std::vector<std::string> pedidas = teste::BibliotecasPedidas(programa);
  // The reading itself is sound: the program needs Qt's widgets.
  ASSERT_NE(std::find(pedidas.begin(), pedidas.end(), "libQt6Widgets.so.6"), pedidas.end()) << programa;
  for (const std::string& b : pedidas) EXPECT_EQ(b.rfind("libsqlite3", 0), std::string::npos) << b;

  // This test loads the shared library: it is the headers' version.
  ASSERT_STREQ(sqlite3_sourceid(), SQLITE_SOURCE_ID);
  // The source id the carried copy answers with lies in the program file.
  std::ifstream f(programa, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find(std::string(SQLITE_SOURCE_ID) + '\0'), std::string::npos);
}

}  // namespace
}  // namespace qv
