#include "data/descompacta.h"

#include "support/pasta_temporaria.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <zip.h>

namespace qv {
namespace {

using teste::GravaArquivo;
using teste::LeArquivo;
using teste::PastaTemporaria;
namespace fs = std::filesystem;

struct Membro {
  std::string nome;
  std::string conteudo;
  uint32_t modoUnix = 0;  // S_IFLNK | 0777 for a link; 0 leaves libzip's default
};

void CriaZip(const std::string& caminho, const std::vector<Membro>& membros) {
  int erro = 0;
  zip_t* za = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  ASSERT_NE(za, nullptr);
  for (const auto& m : membros) {
    zip_int64_t i;
    if (!m.nome.empty() && m.nome.back() == '/') {
      i = zip_dir_add(za, m.nome.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(za, m.conteudo.data(), m.conteudo.size(), 0);
      ASSERT_NE(src, nullptr);
      i = zip_file_add(za, m.nome.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_GE(i, 0) << m.nome << ": " << zip_strerror(za);
    if (m.modoUnix)
      zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, m.modoUnix << 16);
  }
  ASSERT_EQ(zip_close(za), 0);
}

// Every regular file under the folder (recursively) with its bytes.
std::map<std::string, std::string> Arvore(const std::string& pasta) {
  std::map<std::string, std::string> arvore;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    const std::string rel = fs::relative(e.path(), pasta).string();
    if (e.is_symlink())
      arvore[rel] = "<link>";
    else if (e.is_regular_file())
      arvore[rel] = LeArquivo(e.path().string());
  }
  return arvore;
}

// Runs Info-ZIP's unzip -j -o on the archive, with an optional pattern.
void UnzipDeReferencia(const std::string& zip, const std::string& pasta, const std::string& padrao) {
  fs::create_directories(pasta);
  std::string cmd = "unzip -qq -j -o '" + zip + "' ";
  if (!padrao.empty()) cmd += "'" + padrao + "' ";
  cmd += "-d '" + pasta + "' >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  // 11: no member matched the pattern, which still is a normal run.
  ASSERT_TRUE(WIFEXITED(rc) && (WEXITSTATUS(rc) == 0 || WEXITSTATUS(rc) == 11)) << cmd;
}

TEST(Descompacta, IgualAoUnzipJO) {
  if (std::system("command -v unzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "unzip ausente";
  PastaTemporaria tmp;
  const std::string zip = tmp.Arquivo("programa.zip");
  // A program at the top, a library in a sub-folder, a member without a dot,
  // the same name in two folders (the later one wins in both tools) and an
  // empty file.
  CriaZip(zip, {{"zqfeeder.exe", std::string(70000, 'x') + "fim"},
                {"lib/", ""},
                {"lib/zqlib.dll", "biblioteca"},
                {"LEIAME", "sem ponto"},
                {"a/dados.dat", "primeiro"},
                {"b/dados.dat", "segundo"},
                {"vazio.txt", ""}});

  struct Caso {
    std::string mascara, padraoUnzip;
  };
  int n = 0;
  for (const Caso& c : std::vector<Caso>{{"*.*", ""}, {"*.dat", "*.dat"}, {"zq*", "*zq*"}, {"nada.xyz", "nada.xyz"}}) {
    SCOPED_TRACE(c.mascara);
    const std::string nosso = tmp.Arquivo("nosso" + std::to_string(n));
    const std::string deles = tmp.Arquivo("deles" + std::to_string(n++));
    // A file of a member's name already there is replaced without a question
    // when the mask selects the member, and kept otherwise.
    for (const auto& p : {nosso, deles}) {
      fs::create_directories(p);
      GravaArquivo(p + "/zqfeeder.exe", "antigo");
    }
    UnzipDeReferencia(zip, deles, c.padraoUnzip);

    IniciaZip();
    const ResultadoZip r = Descompacta(zip, c.mascara, nosso, false);
    EXPECT_TRUE(r.sucesso) << r.erro;
    EXPECT_EQ(Arvore(nosso), Arvore(deles));
    EXPECT_EQ(UltimoResultadoZip().extraidos, r.extraidos);
  }
}

TEST(Descompacta, RecusaMembrosPerigosos) {
  PastaTemporaria tmp;
  const std::string zip = tmp.Arquivo("mau.zip");
  CriaZip(zip, {{"../fora.txt", "escapou"},
                {"a/../../fora2.txt", "escapou"},
                {"/etc/absoluto.txt", "absoluto"},
                {"C:/janelas.txt", "drive"},
                {"link", "/etc/passwd", S_IFLNK | 0777},
                {"bom.txt", "bom"}});
  const std::string pasta = tmp.Arquivo("destino/interna");
  const ResultadoZip r = Descompacta(zip, "*.*", pasta);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.recusados.size(), 5u);
  // Only the sound member landed, and nothing outside the folder.
  EXPECT_EQ(Arvore(tmp.Arquivo("destino")), (std::map<std::string, std::string>{{"interna/bom.txt", "bom"}}));
  EXPECT_FALSE(fs::exists(tmp.Arquivo("fora.txt")));
  EXPECT_FALSE(fs::exists(tmp.Arquivo("fora2.txt")));
}

TEST(Descompacta, ArquivoAusenteOuEstruturaNadaExtrai) {
  PastaTemporaria tmp;
  const std::string pasta = tmp.Arquivo("destino");
  ResultadoZip r = Descompacta(tmp.Arquivo("naoexiste.zip"), "*.*", pasta);
  EXPECT_FALSE(r.sucesso);
  EXPECT_FALSE(r.erro.empty());
  EXPECT_FALSE(fs::exists(pasta + "/borvel.mdb"));

  const std::string zip = tmp.Arquivo("bom.zip");
  CriaZip(zip, {{"x/borvel.mdb", "banco"}});
  r = Descompacta(zip, "*.*", pasta, true);
  EXPECT_FALSE(r.sucesso);
  EXPECT_FALSE(fs::exists(pasta + "/borvel.mdb"));
  EXPECT_FALSE(fs::exists(pasta + "/x"));
  EXPECT_FALSE(UltimoResultadoZip().erro.empty());
}

}  // namespace
}  // namespace qv
