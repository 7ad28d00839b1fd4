// Replacing a main database whose releases are too old: the published one
// is taken only when it matches its digest and is a sound database; the old
// one is moved aside, never deleted, and stays in place on every failure.
#include "data/con_db.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "banco_teste.h"
#include "common/sha256.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using teste::BytesDeBanco;
using teste::GravaArquivo;
using teste::LeArquivo;
using teste::RespostaRoteiro;
using teste::ZipCom;

// Each test starts with a sound main database in place, whose exact bytes stay in antigo so that
// later checks can tell an untouched file from a rewritten one.
class BancoVencido : public teste::BancoFixture {
 protected:
  void SetUp() override {
    teste::BancoFixture::SetUp();
    fs::create_directories(pasta.PastaPrograma());
    antigo = BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "antigo");
    GravaArquivo(Home("borvel.mdb"), antigo);
  }
  // With no digest given, it publishes the true one for this zip, so a case that is meant to fail
  // on the contents gets past the digest check first. The digest line holds the hex digits, two
  // spaces and the file name.
  void Publica(const std::string& zip, std::optional<std::string> digest = std::nullopt) {
    servidor.Responde("/borvelmdbz.zip", {.corpo = zip});
    servidor.Responde("/borvelmdbz.zip.sha256", {.corpo = digest.value_or(CalculaSHA256(zip) + "  borvelmdbz.zip\n")});
  }
  // Reads through a connection of its own, straight from the file on disk, so the answer shows
  // which database is really in place: "antigo" or "novo".
  std::string Marca() {
    BancoDados banco;
    EXPECT_TRUE(banco.Abre(Home("borvel.mdb"), false));
    return banco.ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel='x'").Texto();
  }
  // Gives bare file names, so callers pass them through Home before opening them. The rfind at
  // position 0 is a prefix test.
  std::vector<std::string> Guardados() {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta.PastaPrograma())) {
      const std::string n = e.path().filename().string();
      if (n.rfind("borvel.mdb.antigo-", 0) == 0) nomes.push_back(n);
    }
    return nomes;
  }
  std::string antigo;
};

// The archive also carries an entry that climbs out of its folder; the test looks for it both in
// the parent folder and in the program folder, and it must be in neither.
TEST_F(BancoVencido, PublicadoEConferidoTomaOLugarEOAntigoFicaGuardado) {
  Publica(ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")},
                  {"../fora.txt", "x"}}));
  EXPECT_EQ(SubstituiBancoVencido(*this), FimSubstituicaoBanco::Substituido);
  EXPECT_EQ(Marca(), "novo");
  const auto guardados = Guardados();
  // Must be an ASSERT, since the next line indexes the first element.
  ASSERT_EQ(guardados.size(), 1u);
  EXPECT_EQ(LeArquivo(Home(guardados[0])), antigo);
  EXPECT_FALSE(fs::exists(pasta.Caminho() + "/fora.txt"));
  EXPECT_FALSE(fs::exists(Home("fora.txt")));
  EXPECT_FALSE(fs::exists(Home("borvelmdbz.zip")));
}

// The cases share one fixture with no reset between them, so anything a failed replacement left
// behind would also show in the following cases. The last three publish a matching digest, which
// leaves the contents as the only reason to refuse.
TEST_F(BancoVencido, FalhasMantemOAntigo) {
  const std::string bom = ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")}});
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    FimSubstituicaoBanco fim;
  };
  const Caso casos[] = {
      {"sem arquivo no site", [&] { servidor.Responde("/borvelmdbz.zip", {.status = 404}); },
       FimSubstituicaoBanco::SemDownload},
      {"digest errado", [&] { Publica(bom, std::string(64, 'a')); }, FimSubstituicaoBanco::NaoConfere},
      {"sem digest", [&] {
         Publica(bom);
         servidor.Responde("/borvelmdbz.zip.sha256", {.status = 404});
       }, FimSubstituicaoBanco::NaoConfere},
      {"arquivo sem o banco", [&] { Publica(ZipCom({{"leiame.txt", "x"}})); }, FimSubstituicaoBanco::NaoEhBanco},
      {"banco danificado", [&] { Publica(ZipCom({{"borvel.mdb", "SQLite format 3\0lixo"}})); },
       FimSubstituicaoBanco::NaoEhBanco},
      {"não é zip", [&] { Publica("<html>erro</html>"); }, FimSubstituicaoBanco::NaoEhBanco},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.prepara();
    EXPECT_EQ(SubstituiBancoVencido(*this), c.fim);
    EXPECT_EQ(LeArquivo(Home("borvel.mdb")), antigo);
    EXPECT_TRUE(Guardados().empty());
    EXPECT_FALSE(fs::exists(Home("borvelmdbz.zip")));
  }
}

}  // namespace
}  // namespace qv
