#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "data/con_db.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::GravaArquivo;
using teste::LeArquivo;

// A database whose one table holds one text.
void SubBanco(const std::string& caminho, const std::string& texto) {
  BancoDados b;
  ASSERT_TRUE(b.Abre(caminho, true));
  ASSERT_TRUE(b.Executa("CREATE TABLE t (x TEXT)"));
  ASSERT_TRUE(b.Executa("INSERT INTO t VALUES (?)", {texto}));
  ASSERT_TRUE(b.FechaConsolidado());
}

TEST(SubstituiBancoSeLivre, PoeONovoNoLugarSoSemOutraConexao) {
  teste::PastaTemporaria pasta;
  const std::string atual = pasta.Arquivo("borcart.mdb"), novo = pasta.Arquivo("novo.mdb");
  SubBanco(atual, "velho");
  SubBanco(novo, "novo");
  const std::string antes = LeArquivo(atual);
  {
    // Another connection of ours holds the file: it stays, and so does the new one.
    const int fd = ::open((atual + ".trava").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    EXPECT_FALSE(SubstituiBancoSeLivre(atual, novo));
    ::close(fd);
  }
  EXPECT_TRUE(LeArquivo(atual) == antes);
  EXPECT_TRUE(std::filesystem::exists(novo));
  // A log the old file left behind must not be replayed into the new one.
  GravaArquivo(atual + "-wal", "registro de outro banco");
  EXPECT_FALSE(SubstituiBancoSeLivre(atual, pasta.Arquivo("nenhum.mdb")));
  EXPECT_TRUE(SubstituiBancoSeLivre(atual, novo));
  EXPECT_FALSE(std::filesystem::exists(novo));
  EXPECT_FALSE(std::filesystem::exists(atual + "-wal"));
  BancoDados b;
  ASSERT_TRUE(b.Abre(atual));
  EXPECT_EQ(b.ConsultaValor("SELECT x FROM t").Texto(), "novo");
}

}  // namespace
}  // namespace qv
