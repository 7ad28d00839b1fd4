/*
 * Checks the reading and writing of small text files and the lookup of values in them. The code
 * under test holds text as UTF-8 and writes one byte per character, so the tests put raw bytes in
 * place and read them back with the helpers of the test folder, which shows what is really on
 * disk. Failures come back as false, an empty text, no value or the caller's default, depending on
 * the function. Each test works in its own temporary folder.
 */
#include "common/arquivo_texto.h"
#include "support/disco_cheio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Gives the nine permission bits, or -1 when the file cannot be examined, a value no real mode can
// equal.
int Permissoes(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(ArquivoTexto, GravaELeEmAnsiSemNadaAMais) {
  teste::PastaTemporaria pasta;
  fs::create_directory(pasta.Arquivo("textos"));
  const std::string arquivo = pasta.Arquivo("textos/texto.txt");
  // The euro sign has a place in the single-byte set, \x80, but the Japanese character has none
  // and becomes "?". That loss is final: reading back gives the "?" too.
  ASSERT_TRUE(GravaTexto(arquivo, "Ação\r\nlinha 2 € 日"));
  EXPECT_EQ(teste::LeArquivo(arquivo), "A\xE7\xE3o\r\nlinha 2 \x80 ?");  // no BOM, no newline added
  EXPECT_EQ(LeTexto(arquivo), "Ação\r\nlinha 2 € ?");

  // The new text is shorter than the old one, so any bytes left over from the first write would
  // show.
  ASSERT_TRUE(GravaTexto(arquivo, "curto"));  // replaces the whole file
  EXPECT_EQ(LeTexto(arquivo), "curto");
  ASSERT_TRUE(GravaTexto(arquivo, ""));
  EXPECT_EQ(LeTexto(arquivo), "");
  EXPECT_TRUE(fs::exists(arquivo));

  // Nothing but the file itself is left in the folder.
  int entradas = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta.Arquivo("textos"))) ++entradas;
  EXPECT_EQ(entradas, 1);

  // A missing folder makes the write fail; it is not created on the way.
  EXPECT_FALSE(GravaTexto(pasta.Arquivo("sem/pasta.txt"), "x"));
  EXPECT_FALSE(fs::exists(pasta.Arquivo("sem")));
  // A missing file and an empty one look the same here. Callers that must tell them apart need the
  // byte reader below, which returns no value for a missing file.
  EXPECT_EQ(LeTexto(pasta.Arquivo("nao_existe.txt")), "");
  EXPECT_EQ(LeTexto(pasta.Caminho()), "");  // a folder is not a file
  EXPECT_FALSE(LeArquivoBytes(pasta.Arquivo("nao_existe.txt")));
}

// A disk that fills up during the write: false, the old file as it was,
// no new name and no temporary left in the folder; the same write succeeds
// once there is room.
TEST(ArquivoTexto, DiscoCheioNaoPassaPorArquivoGravado) {
  teste::PastaTemporaria pasta;
  fs::create_directory(pasta.Arquivo("d"));
  const std::string velho = pasta.Arquivo("d/velho.bin"), novo = pasta.Arquivo("d/novo.bin");
  ASSERT_TRUE(GravaArquivoBytes(velho, "antes"));
  // 300 KB against the 64 KB allowed below, so the write fails partway and not at its start.
  const std::string grande(300 * 1024, 'x');
  {
    // The full disk lasts only for this block; the last write of the test needs the room back.
    teste::DiscoCheio cheio(64 * 1024);
    EXPECT_FALSE(GravaArquivoBytes(velho, grande));
    EXPECT_FALSE(GravaArquivoBytes(novo, grande));
  }
  EXPECT_EQ(teste::LeArquivo(velho), "antes");
  EXPECT_FALSE(fs::exists(novo));
  std::vector<std::string> nomes;
  // Lists whatever is in the folder, so a leftover temporary file is caught under any name.
  for (const auto& e : fs::directory_iterator(pasta.Arquivo("d"))) nomes.push_back(e.path().filename().string());
  EXPECT_EQ(nomes, std::vector<std::string>{"velho.bin"});
  ASSERT_TRUE(GravaArquivoBytes(novo, grande));
  EXPECT_EQ(fs::file_size(novo), grande.size());
}

// The bounded read takes a file up to its limit and refuses a larger one,
// reading no more than the limit; a 100 MB sparse file costs nothing.
TEST(ArquivoTexto, LeituraLimitada) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("a.bin");
  ASSERT_TRUE(GravaArquivoBytes(arquivo, "12345"));
  EXPECT_EQ(LeArquivoBytes(arquivo, 5), "12345");
  // A file over the limit is refused whole, not cut short. The answer is the same as for a missing
  // file, so the caller cannot tell the two apart. A limit of 0 is a real limit and does not mean
  // "no limit".
  EXPECT_EQ(LeArquivoBytes(arquivo, 4), std::nullopt);
  EXPECT_EQ(LeArquivoBytes(arquivo, 0), std::nullopt);
  EXPECT_EQ(LeArquivoBytes(pasta.Arquivo("nenhum"), 10), std::nullopt);
  const std::string esparso = pasta.Arquivo("esparso.bin");
  {
    std::FILE* f = std::fopen(esparso.c_str(), "wb");
    ASSERT_TRUE(f);
    // Sets the length to 100 x 1048576 bytes without writing any; the limit used below is 1048576.
    ASSERT_EQ(::ftruncate(::fileno(f), 100LL << 20), 0);
    std::fclose(f);
  }
  EXPECT_EQ(LeArquivoBytes(esparso, 1 << 20), std::nullopt);
}

TEST(ArquivoTexto, GravaArquivoTextoDizSeOArquivoFicou) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("robo.log");
  teste::GravaArquivo(arquivo, "antigo");

  // The text comes first and the path second, the reverse of GravaTexto; both are strings, so the
  // compiler does not notice a swap. Empty text is refused here, while GravaTexto accepts it and
  // leaves an empty file.
  EXPECT_FALSE(GravaArquivoTexto("", arquivo));  // empty text: nothing touched
  EXPECT_EQ(teste::LeArquivo(arquivo), "antigo");
  EXPECT_FALSE(GravaArquivoTexto("x", ""));

  ASSERT_EQ(::chmod(arquivo.c_str(), 0600), 0);
  EXPECT_TRUE(GravaArquivoTexto("novo é", arquivo));
  EXPECT_EQ(teste::LeArquivo(arquivo), "novo \xE9");
  EXPECT_EQ(Permissoes(arquivo), 0600);  // the replacement keeps the permissions

  // On Linux, renaming over a file does not look at that file's own mode, so a writer that
  // replaces files has to test for write permission itself.
  ASSERT_EQ(::chmod(arquivo.c_str(), 0444), 0);  // read-only: not replaced
  EXPECT_FALSE(GravaArquivoTexto("outro", arquivo));
  EXPECT_FALSE(GravaTexto(arquivo, "outro"));
  EXPECT_EQ(teste::LeArquivo(arquivo), "novo \xE9");

  EXPECT_TRUE(GravaArquivoTexto("criado", pasta.Arquivo("novo.txt")));
  EXPECT_FALSE(GravaArquivoTexto("x", pasta.Arquivo("sem/pasta.txt")));
  fs::create_directory(pasta.Arquivo("pasta"));
  EXPECT_FALSE(GravaArquivoTexto("x", pasta.Arquivo("pasta")));
}

TEST(ArquivoTexto, ExisteArquivoComCuringas) {
  teste::PastaTemporaria pasta;
  teste::GravaArquivo(pasta.Arquivo("abc.txt"), "1");
  teste::GravaArquivo(pasta.Arquivo(".oculto"), "1");
  // A folder named like a file: the pattern "*.csv" finds the name, but folders do not count.
  fs::create_directories(pasta.Arquivo("dados.csv"));
  fs::create_directories(pasta.Arquivo("so_ocultos"));
  teste::GravaArquivo(pasta.Arquivo("so_ocultos/.x"), "1");

  struct Caso {
    std::string caminho;
    bool existe;
  };
  // Names starting with a dot are not found, neither through "*" nor when asked for by their exact
  // name.
  const Caso casos[] = {
      {"", false},
      {pasta.Arquivo("abc.txt"), true},
      {pasta.Arquivo("ABC.TXT"), false},  // names are case-sensitive here
      {pasta.Arquivo("nada.txt"), false},
      {pasta.Caminho(), false},  // a folder
      {pasta.Arquivo("*.txt"), true},
      {pasta.Arquivo("a?c.*"), true},
      {pasta.Arquivo("*.csv"), false},  // only a folder matches
      {pasta.Arquivo(".oculto"), false},
      {pasta.Arquivo("so_ocultos/*"), false},
      {pasta.Arquivo("nao_ha/*.txt"), false},
  };
  for (const auto& c : casos) EXPECT_EQ(ExisteArquivo(c.caminho), c.existe) << c.caminho;
}

TEST(PegaValor, ItensComChave) {
  struct Caso {
    const char* texto;
    const char* chave;
    const char* delimitador;
    const char* esperado;
  };
  // The key is searched as plain text, with its "=" or ":" as part of it, and the value runs to
  // the next delimiter. In "XA=9" the search for "A=" already matches at the second character, so
  // "9" is returned and the later "A=1" is not reached. A missing key and an empty value both give
  // an empty text.
  const Caso casos[] = {
      {"A=1\r\nB=2\r\n", "B=", "\r\n", "2"},
      {"A=1\r\nB=2", "B=", "\r\n", ""},  // no closing delimiter: lost
      {"A=1\r\nA=2\r\n", "A=", "\r\n", "1"},  // first occurrence wins
      {"XA=9\r\nA=1\r\n", "A=", "\r\n", "9"},  // found inside another key's name
      {"A=1\r\n", "a=", "\r\n", ""},  // exact case
      {"A=1\r\n", "C=", "\r\n", ""},
      {"A=\r\n", "A=", "\r\n", ""},
      {"k:v;w:x;", "w:", ";", "x"},
      {"nome=São;", "nome=", ";", "São"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PegaValor(c.texto, c.chave, c.delimitador), c.esperado) << c.texto << " " << c.chave;
}

// Ends in an open "Longa=" so that each test can append its own value and line end. The accented
// letter is a single byte, as in an ANSI file.
constexpr const char* kIni =
    "chave0=fora de secao\r\n"
    "[Indices]\r\n"
    "IBOV = Ibovespa  \r\n"
    "  ibrx=IBrX 100\r\n"
    "Vazio=\r\n"
    "Aspas=\"  com blanks  \"\r\n"
    "Simples='x'\r\n"
    "Meia=\"abc\r\n"
    ";Comentario=nao\r\n"
    "SemIgual\r\n"
    "Dup=primeiro\r\n"
    "dup=segundo\r\n"
    "Acento=S\xE3o Paulo\r\n"
    "Longa=" ;

TEST(LeValorPerfil, ComoOLeitorDePerfisDoWindows) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("borvel.ind");
  teste::GravaArquivo(arquivo, std::string(kIni) + "x\r\n"
                               "[ Outra ]\n"
                               "Chave=outra\n"
                               "[indices]\n"
                               "Extra=nao lida\n"
                               "[Sem fim\n"
                               "Quebrada=sim");
  struct Caso {
    const char* secao;
    const char* chave;
    const char* esperado;
  };
  // Section and key ignore case and outer blanks. One matching pair of quotes is removed and the
  // blanks inside it are kept, but a lone quote stays in the value. Of repeated keys the first
  // wins, even when the case differs. Lines that start with ";" or have no "=" give no key, a
  // header without "]" opens no section, and lines ahead of the first header cannot be reached.
  const Caso casos[] = {
      {"Indices", "IBOV", "Ibovespa"},
      {"INDICES", "ibov", "Ibovespa"},
      {" Indices ", " IBRX ", "IBrX 100"},
      {"Indices", "Vazio", ""},  // present and empty: not the default
      {"Indices", "Aspas", "  com blanks  "},
      {"Indices", "Simples", "x"},
      {"Indices", "Meia", "\"abc"},
      {"Indices", "Comentario", "padrao"},
      {"Indices", ";Comentario", "padrao"},
      {"Indices", "SemIgual", "padrao"},
      {"Indices", "Dup", "primeiro"},
      {"Indices", "Acento", "São Paulo"},
      {"Outra", "Chave", "outra"},
      {"Indices", "Extra", "padrao"},  // a second section of the same name is not read
      {"Sem fim", "Quebrada", "padrao"},
      {"", "chave0", "padrao"},
      {"Nada", "IBOV", "padrao"},
      {"Indices", "", "padrao"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LeValorPerfil(arquivo, c.secao, c.chave, "padrao"), c.esperado) << c.secao << "/" << c.chave;
  EXPECT_EQ(LeValorPerfil(pasta.Arquivo("nao_existe.ini"), "Indices", "IBOV", "padrao"), "padrao");

  // With a UTF-8 mark at its start the file is read as UTF-8: the two bytes C3 A7 give one letter,
  // not two ANSI ones. The mark must also not hide the first section header.
  teste::GravaArquivo(pasta.Arquivo("utf8.ini"), "\xEF\xBB\xBF[S]\nk = a\xC3\xA7\xC3\xA3o\n");
  EXPECT_EQ(LeValorPerfil(pasta.Arquivo("utf8.ini"), "s", "K"), "ação");
}

TEST(LeINI, ArquivoDaPastaDoProgramaEBufferDeMil) {
  teste::PastaTemporaria pasta;
  // The file is looked up by bare name in the program's folder, which must exist before the file
  // is put there.
  fs::create_directories(pasta.PastaPrograma());
  const std::string longa(1200, 'v');
  teste::GravaArquivo(pasta.PastaPrograma() + "/borvel.ind", std::string(kIni) + longa + "\r\n");

  EXPECT_EQ(LeINI("Indices", "IBOV", "borvel.ind"), "Ibovespa");
  EXPECT_EQ(LeINI("Indices", "Acento", "borvel.ind"), "São Paulo");
  // A value is cut to 999 characters, which leaves one place of a thousand for the terminator.
  EXPECT_EQ(LeINI("Indices", "Longa", "borvel.ind"), longa.substr(0, 999));
  EXPECT_EQ(LeINI("Indices", "Falta", "borvel.ind"), "");
  EXPECT_EQ(LeINI("Indices", "IBOV", "falta.ind"), "");

  // The buffer is the destination: its length is the capacity, and it keeps
  // the trimmed value with its terminator.
  std::string buffer(5, ' ');
  // Five places hold four characters and the terminator, so "Ibovespa" is cut to "Ibov".
  EXPECT_EQ(LeINI("Indices", "IBOV", buffer, "borvel.ind"), "Ibov");
  // The length is given because a string built from the literal alone would stop at the zero byte.
  EXPECT_EQ(buffer, std::string("Ibov\0", 5));
  buffer = std::string(20, ' ');
  EXPECT_EQ(LeINI("Indices", "Acento", buffer, "borvel.ind"), "São Paulo");  // counted in characters
  // The buffer shrinks from 20 to 11 bytes: nine characters, of which one takes two bytes in
  // UTF-8, plus the terminator.
  EXPECT_EQ(buffer, std::string("São Paulo\0", 11));
  buffer = std::string(10, ' ');
  EXPECT_EQ(LeINI("Indices", "Vazio", buffer, "borvel.ind"), "");
  buffer.clear();
  // A buffer with no room gives no value at all, which differs from the empty text returned for a
  // key that is present but empty.
  EXPECT_FALSE(LeINI("Indices", "IBOV", buffer, "borvel.ind"));
}

}  // namespace
}  // namespace qv
