/*
 * Writes backups of the portfolio database and brings them back in stages that share one
 * Restauracao record. PreparaRestauracao fills a private folder with a candidate and sets its path
 * only after VerificaBancoCarteira accepts it; InstalaRestauracao acts only on such a candidate,
 * keeping a copy of the current file before the replacement. A failure is stored in the record,
 * which blocks the installation and later gives MensagemFalhaRestauracao its text.
 * DescartaRestauracao needs only the folder path, so it works after success and failure alike.
 */
#include "portfolio/backup_carteira.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "data/con_db.h"
#include "platform/arquivo_zip.h"
#include "platform/banco_dados.h"
#include "platform/copia_banco.h"
#include "platform/temporarios.h"
#include "portfolio/nomes_carteira.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// Both the name looked for in an archive and the name the candidate gets in the work folder,
// whatever the chosen file was called.
constexpr const char* kMembro = "borcart.mdb";
constexpr const char* kNada = "Nada foi alterado na sua Carteira de Ativos.";

// Records the failure and hands the record back, so a caller can fail in one return statement. The
// folder path stays in it, so the work folder can still be removed.
Restauracao& Falha(Restauracao& r, FalhaRestauracao f, std::string detalhe) {
  r.falha = f;
  r.detalhe = std::move(detalhe);
  return r;
}

// Year first, so that the names of kept copies sort by time: 20261219-170509.
std::string Carimbo(const DataHora& t) {
  char s[32];
  std::snprintf(s, sizeof s, "%04d%02d%02d-%02d%02d%02d", t.ano, t.mes, t.dia, t.hora, t.minuto, t.segundo);
  return s;
}

// A new folder of ours only (0700); a name in use gets a number after it.
std::string CriaPastaPrivada(const std::string& base) {
  // mkdir creates the folder or fails in one step, so a success means that no other process made
  // it. Names run from base through base-2 up to base-999; an error other than a taken name gives
  // up at once.
  for (int n = 1; n < 1000; ++n) {
    const std::string nome = n == 1 ? base : base + "-" + std::to_string(n);
    if (::mkdir(nome.c_str(), 0700) == 0) return nome;
    if (errno != EEXIST) return {};
  }
  return {};
}

// Copies at most `limite` bytes; false (and nothing left) beyond that or on
// any failure. `grande` tells the size apart from other failures.
bool CopiaLimitada(const std::string& origem, const std::string& destino, uint64_t limite, bool& grande,
                   std::string& erro) {
  grande = false;
  // Not blocking: a pipe chosen by name must not hang the window; only a
  // regular file is read.
  const int de = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (de < 0) {
    erro = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Asked of the open descriptor and not of the path, so the file tested is the very file read
  // below.
  if (::fstat(de, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(de);
    erro = "não é um arquivo";
    return false;
  }
  // O_EXCL refuses a destination that already exists, and that failure returns before the unlink
  // below, so a file that was there is left alone.
  const int para = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (para < 0) {
    erro = std::strerror(errno);
    ::close(de);
    return false;
  }
  char buf[1 << 16];
  uint64_t total = 0;
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(de, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      erro = std::strerror(errno);
      ok = false;
      break;
    }
    if (n == 0) break;
    total += static_cast<uint64_t>(n);
    // Counts the bytes really read, since a file can grow after it was opened. The test comes
    // before the write, so the destination never exceeds the limit; a file of exactly that size
    // passes.
    if (total > limite) {
      grande = true;
      ok = false;
      break;
    }
    // write may take only part of the buffer, so the loop goes on from where it stopped.
    for (ssize_t feito = 0; feito < n;) {
      const ssize_t w = ::write(para, buf + feito, static_cast<size_t>(n - feito));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        erro = std::strerror(errno);
        ok = false;
        break;
      }
      feito += w;
    }
    if (!ok) break;
  }
  ::close(de);
  // close can report a write error that came late, so its result counts as well. An earlier reason
  // in erro is not overwritten.
  if (::close(para) != 0 && ok) {
    erro = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(destino.c_str());
  return ok;
}

}  // namespace

bool GravaBackupCarteira(const std::string& banco, const std::string& destino, std::string* erro) {
  // The user may keep backups outside the program folder, which the start
  // does not sweep: what earlier backups to this file left when they were
  // killed goes now.
  RemoveTemporariosOrfaosDe(destino);
  return CopiaBancoInteiro(banco, destino, erro);
}

std::string NomePastaRestauracao(const DataHora& t) {
  char s[40];
  std::snprintf(s, sizeof s, "%02d-%02d-%04d_%02d.%02d.%02d", t.dia, t.mes, t.ano, t.hora, t.minuto, t.segundo);
  return s;
}

bool EhArquivoZip(const std::string& caminho) {
  if (caminho.size() < 4) return false;
  std::string fim = caminho.substr(caminho.size() - 4);
  // The cast keeps accented bytes from reaching tolower as negative numbers, for which its
  // behaviour is undefined.
  for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fim == ".zip";
}

// Goes from the cheapest test to the dearest and stops at the first failure. Only the presence of
// the tables is checked, not their columns, which AtualizaEsquemaCarteira can add to an older
// file.
bool VerificaBancoCarteira(const std::string& caminho, std::string* detalhe) {
  auto falha = [&](const std::string& d) {
    if (detalhe) *detalhe = d;
    return false;
  };
  if (!EhBancoValido(caminho)) return falha("o arquivo não é um banco de dados da Carteira");
  BancoDados b;
  if (!b.Abre(caminho, false)) return falha("o arquivo não é um banco de dados da Carteira");
  const Resultado integridade = b.Consulta("PRAGMA integrity_check");
  // SQLite answers a sound database with a single row "ok" and a damaged one with rows that
  // describe the problems.
  if (!integridade.ok || integridade.Tamanho() != 1 || integridade[0][0].Texto() != "ok") {
    b.Fecha();
    return falha("o banco de dados está danificado");
  }
  std::set<std::string> tabelas;
  for (const auto& l : b.Consulta("SELECT name FROM sqlite_master WHERE type = 'table'"))
    tabelas.insert(ChaveNomeCarteira(l[0].Texto()));
  for (const char* t : {"tblCart", "tblAplic", "tblCorret", "tblOpcoes", "tblCarteira"})
    if (!tabelas.contains(ChaveNomeCarteira(t))) {
      b.Fecha();
      return falha(std::string("falta a tabela ") + t);
    }
  // The file takes the portfolio's place alone: nothing may stay in a log.
  if (!b.FechaConsolidado()) return falha("não foi possível gravar o banco de dados recuperado");
  return true;
}

Restauracao PreparaRestauracao(const std::string& escolhido, const std::string& pastaBackup, const DataHora& agora,
                               uint64_t limite) {
  Restauracao r;
  std::error_code ec;
  // The error code is not looked at here: without the parent folder the mkdir in CriaPastaPrivada
  // fails, and that is what gets reported.
  fs::create_directories(pastaBackup, ec);
  r.pasta = CriaPastaPrivada(pastaBackup + "/" + NomePastaRestauracao(agora));
  if (r.pasta.empty()) return Falha(r, FalhaRestauracao::Gravacao, "não foi possível criar a pasta de trabalho");
  const std::string candidato = r.pasta + "/" + kMembro;
  if (!fs::is_regular_file(escolhido, ec))
    return Falha(r, FalhaRestauracao::Gravacao, "o arquivo selecionado não pode ser lido");
  if (EhArquivoZip(escolhido)) {
    LimitesZip limites;
    // The same limit applies to one member and to the whole archive, so many small members cannot
    // add up to more than a single backup may hold.
    limites.maximoPorMembro = limite;
    limites.maximoTotal = limite;
    limites.maximoMembros = 1000;
    const ResultadoZip z = DescompactaZip(escolhido, "*.*", r.pasta, limites);
    if (!z.erro.empty()) return Falha(r, FalhaRestauracao::ZipRecusado, z.erro);
    if (!z.recusados.empty())
      return Falha(r, FalhaRestauracao::ZipRecusado, z.recusados.front().nome + ": " + z.recusados.front().motivo);
    // Members compare by name as the old file system did, without case.
    std::string achado;
    // If several extracted names differ only in letter case, the last one in the list is taken.
    for (const auto& nome : z.extraidos)
      if (CombinaMascara(nome, kMembro)) achado = nome;
    if (achado.empty()) return Falha(r, FalhaRestauracao::SemBackupNoZip, {});
    // Gives a member such as "BORCART.MDB" the fixed name; on a case-sensitive file system the
    // candidate path would not find it otherwise.
    if (achado != kMembro && ::rename((r.pasta + "/" + achado).c_str(), candidato.c_str()) != 0)
      return Falha(r, FalhaRestauracao::Gravacao, std::strerror(errno));
  } else {
    bool grande = false;
    std::string erro;
    if (!CopiaLimitada(escolhido, candidato, limite, grande, erro))
      return Falha(r, grande ? FalhaRestauracao::GrandeDemais : FalhaRestauracao::Gravacao, erro);
  }
  std::string detalhe;
  if (!VerificaBancoCarteira(candidato, &detalhe)) return Falha(r, FalhaRestauracao::ArquivoInvalido, detalhe);
  // Set last, so a path in this field means that the database passed the checks.
  r.candidato = candidato;
  return r;
}

void InstalaRestauracao(Restauracao& r, const std::string& banco, const std::string& pastaBackup,
                        const DataHora& agora) {
  // Also makes a second call after a success do nothing, because the candidate is cleared at the
  // end.
  if (!r.Ok() || r.candidato.empty()) return;
  std::error_code ec;
  if (fs::exists(banco, ec)) {
    std::string copia = pastaBackup + "/borcart-anterior-" + Carimbo(agora) + ".mdb";
    // Two restores in the same second get "-2", "-3" and so on, so an earlier kept copy is not
    // overwritten.
    for (int n = 2; fs::exists(copia, ec); ++n)
      copia = pastaBackup + "/borcart-anterior-" + Carimbo(agora) + "-" + std::to_string(n) + ".mdb";
    std::string erro;
    // A current file that SQLite cannot read is kept byte for byte.
    const bool ok = EhBancoValido(banco) ? CopiaBancoInteiro(banco, copia, &erro)
                                         : fs::copy_file(banco, copia, fs::copy_options::none, ec);
    if (!ok) {
      Falha(r, FalhaRestauracao::Gravacao, "não foi possível guardar uma cópia da Carteira atual em " + pastaBackup);
      return;
    }
    r.copiaAtual = copia;
  }
  // The current file is already copied at this point. If the replacement is refused, the portfolio
  // has not changed and the new copy is removed as superfluous.
  if (!SubstituiBancoSeLivre(banco, r.candidato)) {
    if (!r.copiaAtual.empty()) fs::remove(r.copiaAtual, ec);
    r.copiaAtual.clear();
    Falha(r, FalhaRestauracao::EmUso, {});
    return;
  }
  r.candidato.clear();
}

// Can be called twice, since the folder path is cleared. The failure and its detail survive, so
// the message can still be built afterwards.
void DescartaRestauracao(Restauracao& r) {
  if (r.pasta.empty()) return;
  std::error_code ec;
  fs::remove_all(r.pasta, ec);
  r.pasta.clear();
  r.candidato.clear();
}

std::string MensagemFalhaRestauracao(const Restauracao& r) {
  const std::string nl = "\r\n";
  switch (r.falha) {
    case FalhaRestauracao::Nenhuma: return {};
    case FalhaRestauracao::SemBackupNoZip: return "Não há backup para recuperar no arquivo selecionado.";
    case FalhaRestauracao::ZipRecusado:
      return "Não foi possível ler o arquivo compactado selecionado (" + r.detalhe + ")." + nl + kNada;
    case FalhaRestauracao::GrandeDemais:
      return "O arquivo selecionado é grande demais para ser um backup da Carteira de Ativos." + nl + kNada;
    case FalhaRestauracao::ArquivoInvalido:
      return "O arquivo selecionado não é um backup válido da Carteira de Ativos (" + r.detalhe + ")." + nl + kNada;
    case FalhaRestauracao::EmUso:
      return "A Carteira de Ativos está aberta em outra janela do Quorvex, ou a pasta do programa não permite "
             "gravação." + nl + "Feche as outras janelas e tente novamente. " + kNada;
    case FalhaRestauracao::Gravacao:
      return "Não foi possível recuperar o backup (" + r.detalhe + ")." + nl + kNada;
  }
  return {};
}

}  // namespace qv
