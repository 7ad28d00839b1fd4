/*
 * Exercises saving a portfolio database to a backup file and restoring one from a chosen .bku or
 * .zip, with real files in temporary folders. The helpers build databases whose operation AN = 1
 * carries a chosen symbol, so reading that symbol back tells which database ended up where. A
 * restore goes through one Restauracao value: PreparaRestauracao fills it, InstalaRestauracao runs
 * only when it is Ok, and DescartaRestauracao clears the working folder on either outcome. A
 * refusal must leave the portfolio byte for byte as it was and the Backup folder empty.
 */
#include "portfolio/backup_carteira.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/wait.h>

#include "banco_carteira_teste.h"
#include "platform/temporarios.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using teste::GravaArquivo;
using teste::LeArquivo;

struct BkpMembro {
  std::string nome;
  std::string conteudo;
};

void BkpCriaZip(const std::string& caminho, const std::vector<BkpMembro>& membros) {
  int erro = 0;
  zip_t* za = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  ASSERT_NE(za, nullptr);
  for (const auto& m : membros) {
    // The last argument 0 leaves ownership of the bytes with the caller. libzip reads them only in
    // zip_close, so membros must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, m.conteudo.data(), m.conteudo.size(), 0);
    ASSERT_GE(zip_file_add(za, m.nome.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << m.nome;
  }
  ASSERT_EQ(zip_close(za), 0);
}

// A portfolio database holding one operation of the given symbol.
std::string BkpBancoCom(const std::string& caminho, const std::string& ativo) {
  // These are EXPECTs because a fatal ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(teste::CriaBancoCarteiraTeste(caminho));
  BancoDados b;
  EXPECT_TRUE(b.Abre(caminho));
  EXPECT_TRUE(b.Executa("INSERT INTO tblCart (AN, Carteira, Ativo) VALUES (1, 0, ?)", {ativo}));
  // LeArquivo reads the main file alone, so the row must have reached it before the bytes are
  // returned as a sound backup.
  EXPECT_TRUE(b.FechaConsolidado());
  return LeArquivo(caminho);
}

std::string BkpAtivoDe(const std::string& caminho) {
  BancoDados b;
  // A failed open comes back as a marker text, so the caller's EXPECT_EQ fails and shows the
  // reason instead of an empty symbol.
  if (!b.Abre(caminho)) return "<não abre>";
  const std::string a = b.ConsultaValor("SELECT Ativo FROM tblCart WHERE AN = 1").Texto();
  b.Fecha();
  return a;
}

// A fixed moment makes the names derived from it predictable: the folder 19-12-2026_17.05.09 and
// the kept copy borcart-anterior-20261219-170509.mdb.
const DataHora kBkpAgora{2026, 12, 19, 17, 5, 9, 0};

TEST(BackupCarteira, CopiaInteiraDeUmBancoAberto) {
  teste::PastaTemporaria pasta;
  const std::string banco = pasta.Arquivo("borcart.mdb");
  BkpBancoCom(banco, "PETR4");
  // Another connection keeps writing: its rows sit in the log, not yet in
  // the file, and the copy must hold them all the same.
  BancoDados aberto;
  ASSERT_TRUE(aberto.Abre(banco));
  ASSERT_TRUE(aberto.Executa("INSERT INTO tblCart (AN, Carteira, Ativo) VALUES (2, 0, 'VALE3')"));
  const std::string destino = pasta.Arquivo("Backup/backup.bku");
  fs::create_directories(pasta.Arquivo("Backup"));
  GravaArquivo(destino, "backup antigo");
  ASSERT_TRUE(GravaBackupCarteira(banco, destino));
  // The backup has to be complete in one file; rows left in a log beside it would be lost when the
  // user moves only the .bku.
  EXPECT_FALSE(fs::exists(destino + "-wal"));
  std::string detalhe;
  EXPECT_TRUE(VerificaBancoCarteira(destino, &detalhe)) << detalhe;
  BancoDados copia;
  ASSERT_TRUE(copia.Abre(destino));
  // Two rows: PETR4 from the closed file and VALE3 from the connection that is still open.
  EXPECT_EQ(copia.ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), 2);
  copia.Fecha();
  // A source that is no database leaves the old backup as it was.
  GravaArquivo(destino, "backup antigo");
  GravaArquivo(pasta.Arquivo("texto.mdb"), "isto não é um banco");
  EXPECT_FALSE(GravaBackupCarteira(pasta.Arquivo("texto.mdb"), destino));
  EXPECT_EQ(LeArquivo(destino), "backup antigo");
  EXPECT_EQ(fs::directory_iterator(pasta.Arquivo("Backup"))->path().filename(), "backup.bku");
}

// Backups killed while they wrote to a file the user keeps outside the
// program folder leave their temporaries (and journals) there; the next
// backup to that file clears them, and only them.
TEST(BackupCarteira, BackupLimpaOQueBackupsMortosDeixaramNoDestino) {
  teste::PastaTemporaria pasta;
  const std::string banco = pasta.Arquivo("borcart.mdb");
  BkpBancoCom(banco, "PETR4");
  const std::string fora = pasta.Arquivo("usuario");
  fs::create_directories(fora);
  const std::string destino = fora + "/c.bku";
  for (int i = 0; i < 30; ++i) {
    // A copy killed while it wrote leaves its temporary beside the target
    // (named after its process, its lock gone with it) and, mostly, the
    // temporary's journal.
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) ::raise(SIGKILL);
    int estado = 0;
    // Reaping the child matters: until then it is a zombie whose process number still exists, and
    // its temporary could pass for that of a live process.
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado));
    const std::string t = fora + "/.c.bku.tmp-" + std::to_string(filho) + "-" + std::to_string(i + 1);
    GravaArquivo(t, "SQLite format 3");
    // Every fourth temporary has no journal: i = 0, 4, ..., 28 gives 8 without one, so 30
    // temporaries come with 22 journals.
    if (i % 4 != 0) GravaArquivo(t + "-journal", "x");
  }
  // A backup under way in a live process, another target's leftover and
  // the user's own files stay.
  const std::string vivo = NomeTemporario(destino);
  // The descriptor stays open, and with it the lock, until after the backup has run; this is what
  // marks the temporary as still in use.
  const int trava = ::open(vivo.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_TRUE(TravaTemporario(trava));
  const pid_t morto = ::fork();
  ASSERT_GE(morto, 0);
  if (morto == 0) ::raise(SIGKILL);
  ASSERT_EQ(::waitpid(morto, nullptr, 0), morto);
  // Its process is dead too, so only the target name protects it. Since c.bku2 begins with c.bku,
  // a cleanup matching on a bare prefix would delete it.
  const std::string deOutro = ".c.bku2.tmp-" + std::to_string(morto) + "-1";
  // The names expected afterwards. c.bku does not exist yet; the backup itself creates it.
  std::set<std::string> ficam = {fs::path(vivo).filename().string(), "c.bku2", "notas.txt", "c.bku", deOutro};
  for (const std::string& nome : {std::string("c.bku2"), std::string("notas.txt"), deOutro})
    GravaArquivo(fora + "/" + nome, "x");
  size_t antes = 0;
  // Counts only what the cleanup should remove, proving the 52 leftovers were there before the
  // backup ran.
  for (const auto& e : fs::directory_iterator(fora)) antes += ficam.count(e.path().filename().string()) == 0;
  ASSERT_EQ(antes, 30u + 22u);
  ASSERT_TRUE(GravaBackupCarteira(banco, destino));
  std::set<std::string> depois;
  for (const auto& e : fs::directory_iterator(fora)) depois.insert(e.path().filename().string());
  // Comparing whole sets catches a leftover that survived, a user file that was deleted and a
  // temporary of this very backup left behind.
  EXPECT_EQ(depois, ficam);
  EXPECT_EQ(BkpAtivoDe(destino), "PETR4");
  ::close(trava);
}

TEST(BackupCarteira, NomesDaPastaEDoZip) {
  EXPECT_EQ(NomePastaRestauracao(kBkpAgora), "19-12-2026_17.05.09");
  for (const char* s : {"a.zip", "A.ZIP", "/x/b.Zip"}) EXPECT_TRUE(EhArquivoZip(s)) << s;
  // Only the final extension counts, and it needs its dot: "zip" alone and "a.zip.bku" are not
  // zips.
  for (const char* s : {"a.bku", "zip", "a.zip.bku", "a.zi"}) EXPECT_FALSE(EhArquivoZip(s)) << s;
}

TEST(BackupCarteira, RestauraOuDeixaACarteiraComoEstava) {
  enum class Tipo { Bku, Zip };
  struct Caso {
    const char* nome;
    std::string arquivo;  // name of the chosen file
    // Builds the chosen file from a sound backup's bytes.
    std::function<void(const std::string& destino, const std::string& bom)> monta;
    FalhaRestauracao falha;
    // Two cases lower this to 1000 bytes, so an ordinary small database is already too big and no
    // huge file is needed.
    uint64_t limite = kLimiteBackupCarteira;
  };
  // Some of the builders below capture this text by reference, so it must be declared before the
  // table and outlive it.
  const std::string lixo = "isto não é um banco de dados";
  const Caso casos[] = {
      {"arquivo de backup", "backup.bku", [](auto& d, auto& bom) { GravaArquivo(d, bom); }, FalhaRestauracao::Nenhuma},
      {"extensão em maiúsculas", "BACKUP.BKU", [](auto& d, auto& bom) { GravaArquivo(d, bom); },
       FalhaRestauracao::Nenhuma},
      {"zip com o banco numa subpasta", "b.zip",
       [](auto& d, auto& bom) { BkpCriaZip(d, {{"leia.txt", "x"}, {"pasta/borcart.mdb", bom}}); },
       FalhaRestauracao::Nenhuma},
      {"ZIP em maiúsculas, membro em maiúsculas", "B.ZIP",
       [](auto& d, auto& bom) { BkpCriaZip(d, {{"BORCART.MDB", bom}}); }, FalhaRestauracao::Nenhuma},
      {"zip sem o membro", "b.zip", [](auto& d, auto&) { BkpCriaZip(d, {{"outro.mdb", "x"}}); },
       FalhaRestauracao::SemBackupNoZip},
      {"zip com ../borcart.mdb", "b.zip", [](auto& d, auto& bom) { BkpCriaZip(d, {{"../borcart.mdb", bom}}); },
       FalhaRestauracao::ZipRecusado},
      {"zip bom com um membro ../", "b.zip",
       [](auto& d, auto& bom) { BkpCriaZip(d, {{"borcart.mdb", bom}, {"../../fora.txt", "x"}}); },
       FalhaRestauracao::ZipRecusado},
      {"banco com nome .zip não é tomado como backup", "b.Zip", [](auto& d, auto& bom) { GravaArquivo(d, bom); },
       FalhaRestauracao::ZipRecusado},
      {"zip com um banco inválido", "b.zip", [&](auto& d, auto&) { BkpCriaZip(d, {{"borcart.mdb", lixo}}); },
       FalhaRestauracao::ArquivoInvalido},
      {"não é banco de dados", "backup.bku", [&](auto& d, auto&) { GravaArquivo(d, lixo); },
       FalhaRestauracao::ArquivoInvalido},
      {"banco danificado", "backup.bku",
       [](auto& d, auto& bom) {
         // The first 4096 bytes stay intact, so the file still starts with a valid SQLite header.
         // Only bytes 4096 to 4107 are overwritten, and noticing that takes a look past the
         // header.
         std::string ruim = bom;
         // The header of the operations table's first page.
         for (size_t i = 4096; i < ruim.size() && i < 4096 + 12; ++i) ruim[i] = '\xA5';
         GravaArquivo(d, ruim);
       },
       FalhaRestauracao::ArquivoInvalido},
      {"banco sem tblCarteira", "backup.bku",
       [](auto& d, auto&) {
         BancoDados b;
         // Built from scratch at the chosen path instead of from the sound bytes: a healthy
         // database that merely lacks one required table.
         ASSERT_TRUE(b.Abre(d, true));
         ASSERT_TRUE(teste::CriaTabelasCarteiraTeste(b));
         ASSERT_TRUE(b.Executa("DROP TABLE tblCarteira"));
         ASSERT_TRUE(b.FechaConsolidado());
       },
       FalhaRestauracao::ArquivoInvalido},
      {"maior que o limite", "backup.bku", [](auto& d, auto& bom) { GravaArquivo(d, bom); },
       FalhaRestauracao::GrandeDemais, 1000},
      {"zip maior que o limite", "b.zip", [](auto& d, auto& bom) { BkpCriaZip(d, {{"borcart.mdb", bom}}); },
       FalhaRestauracao::ZipRecusado, 1000},
      {"arquivo inexistente", "nenhum.bku", [](auto&, auto&) {}, FalhaRestauracao::Gravacao},
      {"um pipe não trava a janela", "fila.bku", [](auto& d, auto&) { ASSERT_EQ(::mkfifo(d.c_str(), 0600), 0); },
       FalhaRestauracao::Gravacao},
      {"nem um zip que é pipe", "fila.zip", [](auto& d, auto&) { ASSERT_EQ(::mkfifo(d.c_str(), 0600), 0); },
       FalhaRestauracao::Gravacao},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    teste::PastaTemporaria pasta;
    const std::string banco = pasta.Arquivo("home/borcart.mdb");
    const std::string pastaBackup = pasta.Arquivo("home/Backup");
    // Also creates "home", which must exist before the portfolio is written into it.
    fs::create_directories(pastaBackup);
    const std::string antes = BkpBancoCom(banco, "ATUAL3");
    const std::string bom = BkpBancoCom(pasta.Arquivo("bom.mdb"), "BACKUP4");
    const std::string escolhido = pasta.Arquivo("escolha/" + c.arquivo);
    fs::create_directories(pasta.Arquivo("escolha"));
    c.monta(escolhido, bom);

    Restauracao r = PreparaRestauracao(escolhido, pastaBackup, kBkpAgora, c.limite);
    EXPECT_EQ(r.pasta, pastaBackup + "/19-12-2026_17.05.09");
    // Installing can fail as well and reports it in the same r, so the outcome is compared only
    // after both steps. Discarding must leave falha and detalhe readable, since they are checked
    // after it.
    if (r.Ok()) InstalaRestauracao(r, banco, pastaBackup, kBkpAgora);
    DescartaRestauracao(r);
    EXPECT_EQ(r.falha, c.falha) << r.detalhe;
    EXPECT_FALSE(fs::exists(pastaBackup + "/19-12-2026_17.05.09"));
    if (c.falha == FalhaRestauracao::Nenhuma) {
      EXPECT_EQ(BkpAtivoDe(banco), "BACKUP4");
      // The replaced portfolio is kept in Backup.
      EXPECT_EQ(BkpAtivoDe(pastaBackup + "/borcart-anterior-20261219-170509.mdb"), "ATUAL3");
    } else {
      // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not two binary
      // files.
      EXPECT_TRUE(LeArquivo(banco) == antes) << "a carteira mudou";
      EXPECT_FALSE(MensagemFalhaRestauracao(r).empty());
      // Covers the kept copy too: no borcart-anterior file may appear when the portfolio was not
      // replaced.
      EXPECT_TRUE(fs::is_empty(pastaBackup));
    }
  }
}

TEST(BackupCarteira, NaoSubstituiCarteiraEmUsoPorOutroProcesso) {
  teste::PastaTemporaria pasta;
  const std::string banco = pasta.Arquivo("borcart.mdb");
  const std::string pastaBackup = pasta.Arquivo("Backup");
  const std::string antes = BkpBancoCom(banco, "ATUAL3");
  BkpBancoCom(pasta.Arquivo("b.bku"), "BACKUP4");
  // The lock every connection of ours holds while the file is open.
  const int fd = ::open((banco + ".trava").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  Restauracao r = PreparaRestauracao(pasta.Arquivo("b.bku"), pastaBackup, kBkpAgora);
  // The preparation only works on the chosen backup, so it succeeds while the portfolio is in use;
  // the conflict shows up at installation.
  ASSERT_TRUE(r.Ok()) << r.detalhe;
  InstalaRestauracao(r, banco, pastaBackup, kBkpAgora);
  EXPECT_EQ(r.falha, FalhaRestauracao::EmUso);
  DescartaRestauracao(r);
  ::close(fd);
  EXPECT_TRUE(LeArquivo(banco) == antes) << "a carteira mudou";
  EXPECT_TRUE(fs::is_empty(pastaBackup));  // no copy kept when nothing changed
}

}  // namespace
}  // namespace qv
