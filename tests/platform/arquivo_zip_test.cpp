/*
 * Builds small archives with libzip in a temporary folder, unpacks them through DescompactaZip and
 * checks both the returned ResultadoZip and what is on the disk afterwards. CriaZip writes an
 * archive from a list of members; for one that lies or is damaged, a test reads the finished file
 * back as a string, changes bytes at known offsets and saves the result under some name before
 * unpacking it. Conteudo lists a destination folder, so leftovers show as well as missing files,
 * and Motivo finds why a member was refused. Two kinds of failure are told apart: erro speaks for
 * the archive as a whole, recusados for single members while others may still be extracted.
 */
#include "platform/arquivo_zip.h"

#include "platform/caminhos.h"
#include "support/pasta_temporaria.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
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
  uint32_t modoUnix = 0;  // e.g. S_IFLNK | 0777; 0 leaves libzip's default
  bool guardado = false;  // stored without compression
};

// The order of membros becomes the archive order, which the tests on totals and duplicates depend
// on. A fatal assertion in here leaves only this function; the calling test carries on.
void CriaZip(const std::string& caminho, const std::vector<Membro>& membros) {
  int erro = 0;
  zip_t* za = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  ASSERT_NE(za, nullptr);
  for (const auto& m : membros) {
    zip_int64_t i;
    // A name ending in a slash becomes a folder entry, and its conteudo is not used.
    if (!m.nome.empty() && m.nome.back() == '/') {
      i = zip_dir_add(za, m.nome.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The source refers to the string's bytes without copying them, and libzip reads them only
      // in zip_close. So membros must stay alive and unchanged until then; the zero says libzip
      // must not free the buffer.
      zip_source_t* src = zip_source_buffer(za, m.conteudo.data(), m.conteudo.size(), 0);
      ASSERT_NE(src, nullptr);
      i = zip_file_add(za, m.nome.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_GE(i, 0) << m.nome << ": " << zip_strerror(za);
    // The Unix mode lives in the upper 16 bits of the external attributes, hence the shift. With
    // S_IFLNK set, the member counts as a link and its content is the path it points to.
    if (m.modoUnix)
      zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, m.modoUnix << 16);
    if (m.guardado) zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  // The archive reaches the disk only here, so a problem in reading or compressing a member's data
  // shows up at this call, not at zip_file_add.
  ASSERT_EQ(zip_close(za), 0);
}

// Sorted because directory_iterator promises no order. Files, folders and links all appear, one
// level deep, so comparing with an exact list also catches stray entries.
std::vector<std::string> Conteudo(const std::string& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

std::vector<std::string> Ordena(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Gives an empty text when the member was not refused, so comparing with a reason proves both the
// refusal and its cause.
std::string Motivo(const ResultadoZip& r, const std::string& nome) {
  for (const auto& m : r.recusados)
    if (m.nome == nome) return m.motivo;
  return {};
}

TEST(ArquivoZip, ExtraiSemPastasESobrescreve) {
  PastaTemporaria pasta;
  const std::string zip = pasta.Arquivo("borvelmdbz.zip");
  CriaZip(zip, {{"borvel.mdb", std::string(100000, 'b')},
                {"dados/", ""},
                {"dados/pap.dat", "modelo"},
                {"a/b/c/fundo.txt", "fundo"},
                {"LEIA", "sem extensao"}});
  const std::string destino = pasta.PastaPrograma();
  GravaArquivo(destino + "/borvel.mdb", "antigo");

  // "*.*" also takes LEIA, which has no dot. The folder entry dados/ shows up neither among the
  // extracted names nor among the refused ones.
  const ResultadoZip r = DescompactaZip(zip, "*.*", destino);
  EXPECT_TRUE(r.sucesso) << r.erro;
  EXPECT_TRUE(r.recusados.empty());
  // Sorting goes by byte value, so the capitals of LEIA come before the lower-case names.
  EXPECT_EQ(Ordena(r.extraidos), (std::vector<std::string>{"LEIA", "borvel.mdb", "fundo.txt", "pap.dat"}));
  // Nothing else: no folders recreated, no temporary files left behind.
  EXPECT_EQ(Conteudo(destino), (std::vector<std::string>{"LEIA", "borvel.mdb", "fundo.txt", "pap.dat"}));
  EXPECT_EQ(LeArquivo(destino + "/borvel.mdb"), std::string(100000, 'b'));
  EXPECT_EQ(LeArquivo(destino + "/pap.dat"), "modelo");

  // A destination folder that does not exist yet is created.
  const ResultadoZip r2 = DescompactaZip(zip, "*", pasta.Arquivo("nova/pasta"));
  EXPECT_TRUE(r2.sucesso);
  EXPECT_EQ(LeArquivo(pasta.Arquivo("nova/pasta/fundo.txt")), "fundo");
}

TEST(ArquivoZip, Mascaras) {
  struct Caso {
    const char* nome;
    const char* mascara;
    bool combina;
  };
  const Caso casos[] = {
      {"x.dat", "*.*", true},          {"LEIA", "*.*", true},           {"x.dat", "*.dat", true},
      {"X.DAT", "*.dat", true},        {"x.dat.bak", "*.dat", false},   {"x.dat", "*.mdb", false},
      {"PAP.DAT", "pap.dat", true},    {"pap.dat", "PAP.DAT", true},    {"pap.dat", "pap.da", false},
      {"borvel.mdb", "borvel.???", true}, {"borvel.md", "borvel.???", false}, {"a", "?", true},
      {"ab", "?", false},              {"", "*", true},                 {"abc", "a*c", true},
      {"abcbd", "a*c", false},         {"ação.txt", "AÇÃO.*", true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c", false},
  };
  for (const auto& c : casos) EXPECT_EQ(CombinaMascara(c.nome, c.mascara), c.combina) << c.nome << " ~ " << c.mascara;

  PastaTemporaria pasta;
  const std::string zip = pasta.Arquivo("a.zip");
  CriaZip(zip, {{"PAP.DAT", "p"}, {"x/VALE3.dat", "v"}, {"borsup.mdb", "s"}});
  ResultadoZip r = DescompactaZip(zip, "*.dat", pasta.Arquivo("d1"));
  EXPECT_TRUE(r.sucesso);
  EXPECT_EQ(Conteudo(pasta.Arquivo("d1")), (std::vector<std::string>{"PAP.DAT", "VALE3.dat"}));
  r = DescompactaZip(zip, "pap.dat", pasta.Arquivo("d2"));
  EXPECT_TRUE(r.sucesso);
  EXPECT_EQ(r.extraidos, std::vector<std::string>{"PAP.DAT"});  // the member keeps its own name
  // A mask that matches nothing is still a success. A caller that needs a certain file has to look
  // in extraidos, not only at sucesso.
  r = DescompactaZip(zip, "nada.zip", pasta.Arquivo("d3"));
  EXPECT_TRUE(r.sucesso);
  EXPECT_TRUE(r.extraidos.empty());
}

TEST(ArquivoZip, MembrosPerigososRecusados) {
  PastaTemporaria pasta;
  const std::string zip = pasta.Arquivo("mal.zip");
  // The destination sits one level down, so "../fora.txt" and "a/../../fora2.txt" would both land
  // in alvo, which is listed at the end too.
  const std::string destino = pasta.Arquivo("alvo/destino");
  fs::create_directories(destino);
  // A file outside the folder, reachable through a link already in it.
  GravaArquivo(pasta.Arquivo("alvo/segredo.txt"), "original");
  fs::create_symlink(pasta.Arquivo("alvo/segredo.txt"), destino + "/via_link.txt");

  // Seven members must be refused and two extracted. The names with backslashes are here because
  // on this platform a backslash is an ordinary character in a file name, so they are caught only
  // if it is treated as a separator as well.
  CriaZip(zip, {{"../fora.txt", "x"},
                {"a/../../fora2.txt", "x"},
                {"/tmp/absoluto_qv_teste.txt", "x"},
                {"C:/windows.txt", "x"},
                {"a\\..\\..\\barra.txt", "x"},
                {"\\raiz.txt", "x"},
                {"link.txt", pasta.Arquivo("alvo/segredo.txt"), S_IFLNK | 0777},
                {"via_link.txt", "substituido"},
                {"bom.txt", "bom"}});

  const ResultadoZip r = DescompactaZip(zip, "*.*", destino);
  // Refused members alone make sucesso false, while erro stays empty because the archive itself
  // was readable and bom.txt still came out.
  EXPECT_FALSE(r.sucesso);
  EXPECT_TRUE(r.erro.empty());
  EXPECT_EQ(Ordena(r.extraidos), (std::vector<std::string>{"bom.txt", "via_link.txt"}));
  EXPECT_EQ(r.recusados.size(), 7u);
  EXPECT_EQ(Motivo(r, "../fora.txt"), "caminho com \"..\"");
  EXPECT_EQ(Motivo(r, "a/../../fora2.txt"), "caminho com \"..\"");
  EXPECT_EQ(Motivo(r, "/tmp/absoluto_qv_teste.txt"), "caminho absoluto");
  EXPECT_EQ(Motivo(r, "C:/windows.txt"), "caminho com letra de unidade");
  EXPECT_EQ(Motivo(r, "a\\..\\..\\barra.txt"), "caminho com \"..\"");
  EXPECT_EQ(Motivo(r, "\\raiz.txt"), "caminho absoluto");
  EXPECT_EQ(Motivo(r, "link.txt"), "link simbólico");

  EXPECT_EQ(Conteudo(destino), (std::vector<std::string>{"bom.txt", "via_link.txt"}));
  EXPECT_EQ(Conteudo(pasta.Arquivo("alvo")), (std::vector<std::string>{"destino", "segredo.txt"}));
  EXPECT_FALSE(fs::exists("/tmp/absoluto_qv_teste.txt"));
  // The link in the folder was replaced, not written through.
  EXPECT_EQ(LeArquivo(pasta.Arquivo("alvo/segredo.txt")), "original");
  // is_symlink looks at the entry itself without following it. Reading the file would not be
  // enough, since a read through the link could show the same text.
  EXPECT_FALSE(fs::is_symlink(destino + "/via_link.txt"));
  EXPECT_EQ(LeArquivo(destino + "/via_link.txt"), "substituido");
}

TEST(ArquivoZip, ArquivoInvalidoOuDanificado) {
  PastaTemporaria pasta;
  const std::string destino = pasta.Arquivo("d");
  ResultadoZip r = DescompactaZip(pasta.Arquivo("naoexiste.zip"), "*.*", destino);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.erro, "arquivo não encontrado");

  // What a server may send in place of the archive: the file exists, so the message has to differ
  // from the one for a missing file.
  GravaArquivo(pasta.Arquivo("pagina.zip"), "<html><body>Servico indisponivel</body></html>");
  r = DescompactaZip(pasta.Arquivo("pagina.zip"), "*.*", destino);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.erro, "não é um arquivo zip");

  // A member whose stored bytes were damaged fails its check sum; the old
  // file stays.
  const std::string zip = pasta.Arquivo("crc.zip");
  const std::string dados = "CONTEUDO-ORIGINAL-DO-MEMBRO-0123456789";
  // pap.dat is stored uncompressed so that its text appears literally in the archive and find can
  // locate it.
  CriaZip(zip, {{"pap.dat", dados, 0, true}, {"ok.txt", "ok"}});
  std::string bytes = LeArquivo(zip);
  const size_t pos = bytes.find(dados);
  ASSERT_NE(pos, std::string::npos);
  // Turns CONTEUDO into CONXEUDO. The length stays as declared, so only the check sum can tell.
  bytes[pos + 3] = 'X';
  GravaArquivo(zip, bytes);
  GravaArquivo(destino + "/pap.dat", "antigo");
  r = DescompactaZip(zip, "*.*", destino);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.extraidos, std::vector<std::string>{"ok.txt"});
  ASSERT_EQ(r.recusados.size(), 1u);
  EXPECT_EQ(r.recusados[0].nome, "pap.dat");
  EXPECT_EQ(LeArquivo(destino + "/pap.dat"), "antigo");
  // The exact listing shows that the failed member left no partial or temporary file beside the
  // old one.
  EXPECT_EQ(Conteudo(destino), (std::vector<std::string>{"ok.txt", "pap.dat"}));

  // Cut short: not readable as an archive at all.
  GravaArquivo(pasta.Arquivo("cortado.zip"), bytes.substr(0, bytes.size() / 2));
  // A zip keeps its central directory at the end, so the front half has lost it.
  r = DescompactaZip(pasta.Arquivo("cortado.zip"), "*.*", destino);
  EXPECT_FALSE(r.sucesso);
  EXPECT_FALSE(r.erro.empty());
}

// Rewrites the uncompressed size of every member, in the local headers and
// the central directory, so the archive claims less than it holds.
void FalsificaTamanhos(std::string& bytes, uint32_t tamanho) {
  // Zip numbers are stored lowest byte first: 100000, which is 0x000186A0, is written as A0 86 01
  // 00.
  const auto grava32 = [&](size_t pos, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // A central directory entry has 46 fixed bytes, so this bound keeps the writes below inside the
  // string. The scan goes byte by byte and does not parse the archive, so the signatures must not
  // occur by chance in member data.
  for (size_t p = 0; p + 46 <= bytes.size(); ++p) {
    // The uncompressed size is at offset 22 in a local header and at offset 24 in a central
    // directory entry. Both are changed so that the two copies agree.
    if (bytes.compare(p, 4, "PK\x03\x04") == 0) grava32(p + 22, tamanho);
    if (bytes.compare(p, 4, "PK\x01\x02") == 0) grava32(p + 24, tamanho);
  }
}

TEST(ArquivoZip, LimitesDeTamanho) {
  PastaTemporaria pasta;
  const std::string zip = pasta.Arquivo("grande.zip");
  CriaZip(zip, {{"a.dat", std::string(40000, 'a')},
                {"b.dat", std::string(40000, 'b')},
                {"grande.dat", std::string(1 << 20, '\0')},
                {"c.dat", std::string(40000, 'c')}});
  LimitesZip limites;
  // With these limits grande.dat, at 1048576 bytes, exceeds the 65536 for one member. a.dat and
  // b.dat take 80000 of the 100000 in total, and c.dat would bring that to 120000. A refusal for
  // size does not stop the members after it from being considered.
  limites.maximoPorMembro = 64 * 1024;
  limites.maximoTotal = 100000;
  const std::string destino = pasta.Arquivo("d");
  ResultadoZip r = DescompactaZip(zip, "*.*", destino, limites);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.extraidos, (std::vector<std::string>{"a.dat", "b.dat"}));
  EXPECT_EQ(Motivo(r, "grande.dat"), "tamanho acima do limite por membro");
  EXPECT_EQ(Motivo(r, "c.dat"), "tamanho total acima do limite");
  EXPECT_EQ(Conteudo(destino), (std::vector<std::string>{"a.dat", "b.dat"}));

  // A header that understates the size stops the member at the size it
  // declares, whatever the limits allow.
  std::string bytes = LeArquivo(zip);
  FalsificaTamanhos(bytes, 100);
  GravaArquivo(pasta.Arquivo("mentira.zip"), bytes);
  const std::string destino2 = pasta.Arquivo("d2");
  r = DescompactaZip(pasta.Arquivo("mentira.zip"), "grande.dat", destino2);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(Motivo(r, "grande.dat"), "conteúdo danificado: tamanho diferente do declarado");
  // gravados counts bytes that were written even though the member was refused and its file
  // removed.
  EXPECT_LE(r.gravados, 100u);
  EXPECT_TRUE(fs::is_empty(destino2));
  // Within the limits, a size that differs from the header's is refused too.
  r = DescompactaZip(pasta.Arquivo("mentira.zip"), "a.dat", destino2, limites);
  EXPECT_EQ(Motivo(r, "a.dat"), "conteúdo danificado: tamanho diferente do declarado");
  EXPECT_TRUE(fs::is_empty(destino2));

  // Bytes written by members refused afterwards count towards the archive's
  // total: claiming 100000 bytes, a.dat and b.dat write their 40000 each and
  // are refused; grande.dat's claim no longer fits in 150000.
  bytes = LeArquivo(zip);
  FalsificaTamanhos(bytes, 100000);
  GravaArquivo(pasta.Arquivo("mentira2.zip"), bytes);
  LimitesZip total;
  total.maximoTotal = 150000;
  // The claim is added to what was already written: b.dat still starts because 40000 + 100000 is
  // within 150000, while grande.dat would need 80000 + 100000.
  r = DescompactaZip(pasta.Arquivo("mentira2.zip"), "*.*", destino2, total);
  EXPECT_EQ(r.gravados, 80000u);
  EXPECT_EQ(Motivo(r, "b.dat"), "conteúdo danificado: tamanho diferente do declarado");
  EXPECT_EQ(Motivo(r, "grande.dat"), "tamanho total acima do limite");
  EXPECT_EQ(Motivo(r, "c.dat"), "tamanho total acima do limite");
  EXPECT_TRUE(fs::is_empty(destino2));

  // Four members against a limit of three: the archive is refused as a whole, with erro set,
  // instead of extracting the first three.
  limites.maximoMembros = 3;
  r = DescompactaZip(zip, "*.*", pasta.Arquivo("d3"), limites);
  EXPECT_FALSE(r.sucesso);
  EXPECT_FALSE(r.erro.empty());
}

void Grava32(std::string& bytes, size_t pos, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads from the highest byte down, so 2C 01 00 00 gives 300. The cast matters where char is
// signed: a byte of 0x80 or more would otherwise be widened to a negative number and fill the
// upper bits of v.
uint32_t Le32(const std::string& bytes, size_t pos) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[pos + i]);
  return v;
}

// The positions of the central directory entries, in order.
std::vector<size_t> EntradasCentrais(const std::string& bytes) {
  // Searches the whole file for the signature, member data included, which is why the caller
  // checks the number of entries before using them.
  std::vector<size_t> v;
  for (size_t p = bytes.find("PK\x01\x02"); p != std::string::npos; p = bytes.find("PK\x01\x02", p + 1))
    v.push_back(p);
  return v;
}

// Entries that share bytes: a small archive that would unpack many times its
// size. Refused whole, before anything is written.
TEST(ArquivoZip, MembrosSobrepostosRecusamOArquivo) {
  PastaTemporaria pasta;
  const std::string original = pasta.Arquivo("original.zip");
  CriaZip(original, {{"a.dat", std::string(1 << 20, 'a')}, {"b.dat", std::string(1 << 20, 'b')}});
  const std::string limpo = LeArquivo(original);
  const auto entradas = EntradasCentrais(limpo);
  ASSERT_EQ(entradas.size(), 2u);
  // Offset 42 of a central directory entry holds the position of that member's local header, so
  // this is where b.dat begins.
  const uint32_t localB = Le32(limpo, entradas[1] + 42);

  struct Caso {
    const char* nome;
    // The first case makes b.dat's entry point at a.dat's local header. The second puts localB
    // into a.dat's compressed size, at offset 20: the data starts after a.dat's own header, so
    // that many bytes run past the start of b.dat.
    void (*altera)(std::string&, const std::vector<size_t>&, uint32_t);
  } casos[] = {
      {"duas entradas no mesmo membro",
       [](std::string& b, const std::vector<size_t>& e, uint32_t) { Grava32(b, e[1] + 42, Le32(b, e[0] + 42)); }},
      {"dados do primeiro cobrem o cabecalho do segundo",
       [](std::string& b, const std::vector<size_t>& e, uint32_t localB) { Grava32(b, e[0] + 20, localB); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string bytes = limpo;
    c.altera(bytes, entradas, localB);
    GravaArquivo(pasta.Arquivo("sobreposto.zip"), bytes);
    const std::string destino = pasta.Arquivo("d");
    const ResultadoZip r = DescompactaZip(pasta.Arquivo("sobreposto.zip"), "*.*", destino);
    EXPECT_FALSE(r.sucesso);
    EXPECT_EQ(r.erro, "arquivo zip com membros sobrepostos");
    EXPECT_TRUE(r.extraidos.empty());
    EXPECT_EQ(r.gravados, 0u);
    // Either outcome is accepted, because the refusal may come before or after the folder is
    // created.
    EXPECT_TRUE(!fs::exists(destino) || fs::is_empty(destino));
  }
  // The sound archive passes the same check.
  const ResultadoZip r = DescompactaZip(original, "*.*", pasta.Arquivo("bom"));
  EXPECT_TRUE(r.sucesso) << r.erro;
  EXPECT_EQ(r.gravados, 2u << 20);
}

// The folder may be written as the program's paths give it: with a trailing
// separator, as ".", with "." inside. Escapes are still refused.
TEST(ArquivoZip, PastaComBarraFinalOuPonto) {
  PastaTemporaria pasta;
  const std::string zip = pasta.Arquivo("a.zip");
  CriaZip(zip, {{"pap.dat", "p"}, {"../fora.txt", "x"}, {"/tmp/absoluto_qv_teste2.txt", "x"}});
  const std::string pastaPrograma = pasta.PastaPrograma();
  fs::create_directories(pastaPrograma);
  const fs::path antes = fs::current_path();
  // The current folder belongs to the whole process. It is changed so that "." and "./d4/" resolve
  // inside the temporary folder.
  fs::current_path(pasta.Arquivo(""));
  // Puts the folder back however the test ends. As volta is declared after pasta it is destroyed
  // first, so the process has left the temporary folder before pasta goes.
  struct Volta {
    fs::path p;
    ~Volta() { fs::current_path(p); }
  } volta{antes};

  struct Caso {
    std::string destino;
    std::string onde;  // where the member lands
  } casos[] = {
      {pasta.Arquivo("d1/"), pasta.Arquivo("d1/pap.dat")},
      {pasta.Arquivo("d2/."), pasta.Arquivo("d2/pap.dat")},
      {pasta.Arquivo("d3//"), pasta.Arquivo("d3/pap.dat")},
      {".", pasta.Arquivo("pap.dat")},
      {"./d4/", pasta.Arquivo("d4/pap.dat")},
      {CaminhoPrograma("x\\"), pastaPrograma + "/x/pap.dat"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.destino);
    // The two escaping members make sucesso false in every case, so the checks go to extraidos and
    // the file itself.
    const ResultadoZip r = DescompactaZip(zip, "*.*", c.destino);
    EXPECT_EQ(r.extraidos, std::vector<std::string>{"pap.dat"});
    EXPECT_EQ(LeArquivo(c.onde), "p");
    EXPECT_EQ(Motivo(r, "../fora.txt"), "caminho com \"..\"");
    EXPECT_EQ(Motivo(r, "/tmp/absoluto_qv_teste2.txt"), "caminho absoluto");
    EXPECT_FALSE(fs::exists(pasta.Arquivo("fora.txt")));
    EXPECT_FALSE(fs::exists("/tmp/absoluto_qv_teste2.txt"));
  }
}

// Many members: every one in place, a later member of the same name over an
// earlier one, the names reported once in archive order, no temporary left.
TEST(ArquivoZip, MuitosMembrosDeUmaVez) {
  PastaTemporaria pasta;
  std::vector<Membro> membros;
  for (int i = 0; i < 3000; ++i) membros.push_back({"m/" + std::to_string(i) + ".txt", ""});
  // Without its folder this is 7.txt again, so 3001 members give 3000 files.
  membros.push_back({"outra/7.txt", "segundo"});
  const std::string zip = pasta.Arquivo("muitos.zip");
  CriaZip(zip, membros);
  const std::string destino = pasta.Arquivo("d");
  const ResultadoZip r = DescompactaZip(zip, "*.*", destino);
  ASSERT_TRUE(r.sucesso) << r.erro;
  ASSERT_EQ(r.extraidos.size(), 3000u);
  // The repeated name keeps the place of its first appearance, index 7, though the content comes
  // from the last member.
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(r.extraidos[static_cast<size_t>(i)], std::to_string(i) + ".txt");
  EXPECT_EQ(Conteudo(destino).size(), 3000u);
  EXPECT_EQ(LeArquivo(destino + "/7.txt"), "segundo");
  EXPECT_EQ(LeArquivo(destino + "/8.txt"), "");
}

}  // namespace
}  // namespace qv
