#include "data/con_db.h"

#include "common/enderecos.h"
#include "common/sha256.h"
#include "common/sessao.h"
#include "common/trata_erro.h"
#include "data/descompacta.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/dialogos.h"
#include "platform/erro_sistema.h"
#include "platform/identidade_arquivo.h"
#include "platform/relogio.h"
#include "platform/temporarios.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kTentativasConDB = 6;
constexpr int kEsperaConDBMs = 2000;
// ADO's generic failure: the reporter shows the description itself, so the
// user learns why the program is about to end.
constexpr const char* kNumeroErroAbertura = "-2147467259";

// ---------------------------------------------------------------------------
// The advisory lock beside each database file.

std::string ArquivoTrava(const std::string& caminho) { return caminho + ".trava"; }

class Trava {
 public:
  Trava() = default;
  ~Trava() { Solta(); }
  Trava(const Trava&) = delete;
  Trava& operator=(const Trava&) = delete;

  // Shared: waits for a short exclusive holder (a move aside) to finish.
  bool Compartilhada(const std::string& caminho) { return Toma(caminho, LOCK_SH); }
  // Exclusive, without waiting: false while anyone else holds the file.
  bool ExclusivaSeLivre(const std::string& caminho) { return Toma(caminho, LOCK_EX | LOCK_NB); }

  void Solta() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
  }

 private:
  bool Toma(const std::string& caminho, int modo) {
    Solta();
    std::error_code ec;
    fs::create_directories(fs::path(caminho).parent_path(), ec);
    const int fd = ::open(ArquivoTrava(caminho).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    int r;
    do r = ::flock(fd, modo);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }
  int fd_ = -1;
};

// A connection of ours: the database and the lock it holds while open.
struct Conexao {
  BancoDados banco;
  Trava trava;

  void Fecha() {
    banco.Fecha();
    trava.Solta();
  }
};

Conexao& ConDBGlobal() {
  static Conexao c;
  return c;
}
Conexao& ConSupGlobal() {
  static Conexao c;
  return c;
}
Conexao& ConCartGlobal() {
  static Conexao c;
  return c;
}
Conexao& ConCart2Global() {
  static Conexao c;
  return c;
}
int& Tentativas() {
  static int n = 0;
  return n;
}

// borsup.mdb kept through a step (SuporteDoPasso): how many steps are open,
// whether the connection waits for its next ConSup, and which file it opened.
struct SuporteGuardado {
  int passos = 0;
  bool solto = false;
  dev_t dispositivo = 0;
  ino_t inode = 0;
};
SuporteGuardado& SupGuardado() {
  static SuporteGuardado g;
  return g;
}

// borsup.mdb opened ahead (AbreSupAdiantado), and the file as it was then.
struct SuporteAdiantado {
  BancoDados banco;
  std::string caminho;
  IdentidadeArquivo identidade;
};
SuporteAdiantado& SupAdiantado() {
  static SuporteAdiantado a;
  return a;
}

// ---------------------------------------------------------------------------
// Files.

void Remove(const std::string& caminho) { ::unlink(caminho.c_str()); }

// A file that cannot be an SQLite database: too short for one page or
// without the header. Cheap, unlike EhBancoValido, which reads the whole file.
bool FormatoInvalido(const std::string& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0) return false;  // missing is not a format fault
  if (!S_ISREG(st.st_mode) || st.st_size < 512) return true;
  std::FILE* f = std::fopen(caminho.c_str(), "rb");
  if (!f) return false;
  char cabecalho[16] = {};
  const size_t lidos = std::fread(cabecalho, 1, sizeof cabecalho, f);
  std::fclose(f);
  return lidos != sizeof cabecalho || std::memcmp(cabecalho, "SQLite format 3", 16) != 0;
}

bool ErroDeFormato(const std::string& erro) {
  return erro.find("not a database") != std::string::npos || erro.find("malformed") != std::string::npos;
}


// Puts the finished temporary file in place unless another process put one
// there meanwhile (theirs may already be open: it is kept). The temporary
// name is gone afterwards either way.
bool InstalaSemSubstituir(const std::string& temporario, const std::string& destino) {
  const bool ligou = ::link(temporario.c_str(), destino.c_str()) == 0;
  Remove(temporario);
  return ligou || CaminhoExiste(destino);
}

void RemoveBancoTemporario(const std::string& caminho) {
  Remove(caminho);
  Remove(caminho + "-wal");
  Remove(caminho + "-shm");
  Remove(caminho + "-journal");
}

// ---------------------------------------------------------------------------
// Obtaining files.

// The caps of what a database download may write: the quote database and
// its archive run to many megabytes, the template, the support database and
// an empty portfolio to little.
constexpr int64_t kLimiteBancoPrincipal = int64_t{1} << 30;
constexpr int64_t kLimiteBancoPequeno = int64_t{64} << 20;

// Connect and silence limits of seconds, so a service that accepts and says
// nothing is given up soon; the total limit only stops a trickle.
OpcoesHttp OpcoesDownload(int64_t limite) {
  OpcoesHttp op;
  op.msConexao = 10000;
  op.msSilencio = 20000;
  op.msTotal = 10 * 60 * 1000;
  op.limiteBytes = limite;
  const Sessao& s = SessaoAtual();
  if (s.ModoInternet[0] == 1 && !s.ProxyName.empty()) {
    ProxyHttp proxy;
    proxy.host = s.ProxyName;
    proxy.porta = std::atoi(s.ProxyPort.c_str());
    op.proxy = proxy;
  }
  return op;
}

// Tells the user, once per process, that a database could not be written
// for want of room: the program goes on without it and the next try would
// only repeat the box.
// A write that failed without a system error of its own (SQLite reports
// some failed writes only as an I/O error) counts as the disk filling up:
// the other causes (permissions, a missing folder) carry theirs.
void AvisaDiscoCheio(Dialogos& caixas, const std::string& caminho, int erro) {
  static bool avisado = false;
  if (avisado || (erro != 0 && !ErroDeDiscoCheio(erro))) return;
  avisado = true;
  const std::string nl = "\r\n";
  const std::string motivo =
      erro != 0 ? DescreveErroSistema(erro) : std::string("falha ao gravar no disco (o disco pode estar cheio)");
  caixas.Mensagem("Não foi possível criar o banco de dados " + fs::path(caminho).filename().string() + " em " +
                      fs::path(caminho).parent_path().string() + ": " + motivo + "." + nl + nl +
                      "Nada foi alterado. Libere espaço no disco e abra o Quorvex novamente.",
                  "Disco cheio", BotoesMsg::Ok, IconeMsg::Critico);
}

// Adds the known tables and key indexes to a file about to be installed
// (a downloaded one keeps what it brought) and closes it with everything
// written into the file itself. False, with the file left for the caller to
// remove, when a table could not be created or the close could not write
// the log back (a full disk); the user is told when the disk is full.
// `destino` is the name the file is about to take, for the message.
bool CompletaEsquema(Dialogos& caixas, const std::string& caminho, PapelBanco papel, const std::string& destino, bool criar = false) {
  BancoDados banco;
  if (!banco.Abre(caminho, criar)) {
    AvisaDiscoCheio(caixas, destino, banco.ErroSistema());
    return false;
  }
  // The file is nobody's until it is installed, so its tables go in one
  // transaction that waits for no disk write: the close writes the file out
  // and waits for the disk once, before the file is put in place.
  banco.SemEsperaDoDisco(true);
  bool ok;
  {
    Transacao transacao(banco);
    ok = CriaTabelasConhecidas(banco, papel);
    if (transacao.Iniciada()) ok = ok && transacao.Confirma();
  }
  ok = banco.SemEsperaDoDisco(false) && ok;
  ok = banco.FechaConsolidado() && ok;
  struct stat st {};
  if (ok && ::stat((caminho + "-wal").c_str(), &st) == 0 && st.st_size > 0) ok = false;
  if (!ok) AvisaDiscoCheio(caixas, destino, banco.ErroSistema());
  return ok;
}

// An off-line session asks the service for nothing, database files
// included: the user chose not to wait for it.
bool SessaoOffline() { return SessaoAtual().ModoTeste == "Teste"; }

thread_local int esperasComEventos = 0;

RespostaHttp BaixaArquivoDeBanco(const std::string& url, const std::string& caminho, int64_t limite) {
  return esperasComEventos > 0 ? BaixaParaArquivoComEventos(url, caminho, false, OpcoesDownload(limite))
                               : BaixaParaArquivo(url, caminho, false, OpcoesDownload(limite));
}

// Downloads SitePrincipal() + pagina and installs the reply as destino when
// it is a database.
bool BaixaBanco(Dialogos& caixas, const std::string& pagina, const std::string& destino, PapelBanco papel) {
  if (SessaoOffline()) return false;
  const std::string temporario = NomeTemporario(destino);
  std::error_code ec;
  fs::create_directories(fs::path(destino).parent_path(), ec);
  const int64_t limite = papel == PapelBanco::BancoPrincipal ? kLimiteBancoPrincipal : kLimiteBancoPequeno;
  const RespostaHttp r = BaixaArquivoDeBanco(SitePrincipal() + pagina, temporario, limite);
  if (!r.ok || !EhBancoValido(temporario) || !CompletaEsquema(caixas, temporario, papel, destino)) {
    RemoveBancoTemporario(temporario);
    return false;
  }
  return InstalaSemSubstituir(temporario, destino);
}

// Creates the file empty with the known tables. Installed only complete:
// on any failure (a full disk, for one) nothing is put in place and what
// was there stays.
bool CriaBancoVazio(Dialogos& caixas, const std::string& destino, PapelBanco papel) {
  const std::string temporario = NomeTemporario(destino);
  if (!CompletaEsquema(caixas, temporario, papel, destino, true)) {
    RemoveBancoTemporario(temporario);
    return false;
  }
  const bool ok = InstalaSemSubstituir(temporario, destino);
  RemoveBancoTemporario(temporario);
  return ok;
}

// A consistent copy of a database (also of one open elsewhere, WAL included)
// into a temporary file beside the target; empty on failure.
std::string CopiaParaTemporario(const std::string& origem, const std::string& destino) {
  if (!CaminhoExiste(origem) || FormatoInvalido(origem)) return {};
  const std::string temporario = NomeTemporario(destino);
  // Made empty and locked first, so that no other process's start-up
  // clean-up takes it while the copy is written into it.
  const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  TravaTemporario(fd);
  BancoDados banco;
  const bool ok = banco.Abre(origem, false) && banco.Executa("VACUUM INTO ?", {temporario});
  banco.Fecha();
  ::close(fd);
  if (!ok) {
    RemoveBancoTemporario(temporario);
    return {};
  }
  return temporario;
}

void ObtemModelo(Dialogos& caixas) {
  const std::string modelo = CaminhoBanco(PapelBanco::BancoModelo);
  if (CaminhoExiste(modelo)) return;
  if (!BaixaBanco(caixas, "/papdat.zip", modelo, PapelBanco::BancoModelo))
    CriaBancoVazio(caixas, modelo, PapelBanco::BancoModelo);
}

bool EhPrincipal(const std::string& simbolo) {
  const std::string s = SimboloParaArquivo(simbolo);
  return simbolo.empty() || s == "IBOV";
}

std::string CaminhoDoSimbolo(const std::string& simbolo) {
  return EhPrincipal(simbolo) ? CaminhoBanco(PapelBanco::BancoPrincipal)
                              : CaminhoBanco(PapelBanco::BancoPapel, simbolo);
}

// The connection opened ahead, taken for `caminho` when it opened that very
// file and nothing has moved it since; one that did not is closed.
bool TomaSupAdiantado(BancoDados& banco, const std::string& caminho) {
  SuporteAdiantado& a = SupAdiantado();
  if (!a.banco.Aberto()) return false;
  const bool mesmo = a.caminho == caminho && !a.banco.EmTransacao() && IdentidadeDe(caminho) == a.identidade;
  if (mesmo) banco = std::move(a.banco);
  FechaSupAdiantado();
  return mesmo;
}

// Opens a connection with its lock. formato tells a file that is not a
// database from other failures.
bool AbreComTrava(Conexao& c, const std::string& caminho, std::string& erro, bool& formato) {
  c.Fecha();
  formato = false;
  if (!c.trava.Compartilhada(caminho)) {
    // Said in the program's words: most often a folder the user cannot
    // write in (read-only, or another user's).
    erro = "Não foi possível usar o banco de dados " + caminho + ": " + DescreveErroSistema(errno) + ".";
    return false;
  }
  if (FormatoInvalido(caminho)) {
    formato = true;
    erro = "Não foi possível abrir o banco de dados " + caminho + ": o arquivo não é um banco de dados válido.";
    c.Fecha();
    return false;
  }
  if (TomaSupAdiantado(c.banco, caminho)) return true;
  if (!c.banco.Abre(caminho, false)) {
    formato = ErroDeFormato(c.banco.UltimoErro());
    const int sistema = c.banco.ErroSistema();
    erro = "Não foi possível abrir o banco de dados " + caminho + ": " +
           (formato          ? std::string("o arquivo não é um banco de dados válido")
            : sistema != 0   ? DescreveErroSistema(sistema)
            : !CaminhoExiste(caminho) ? std::string("o arquivo não existe")
                               : std::string("falha do banco de dados (") + c.banco.UltimoErro() + ")") +
           ".";
    c.Fecha();
    return false;
  }
  return true;
}

// The support database's schema statements, also run on the portfolio file.
const char* const kCriaSugest =
    "CREATE TABLE tblSugest (Papel TEXT COLLATE NOCASE, Descr TEXT COLLATE NOCASE, "
    "Tempo TEXT COLLATE NOCASE, Graf INTEGER, Acessos INTEGER, Data TEXT COLLATE NOCASE)";
const char* const kAlteraCart = "ALTER TABLE tblCart ADD Agrup INTEGER";

void ExecutaEsquemaSuporte(BancoDados& banco) {
  banco.ExecutaIgnorandoErro(kCriaSugest);
  banco.ExecutaIgnorandoErro(kAlteraCart);
}

void ObtemSuporte(Dialogos& caixas) {
  const std::string caminho = CaminhoBanco(PapelBanco::BancoSuporte);
  if (CaminhoExiste(caminho)) return;
  if (!BaixaBanco(caixas, "/borsupmdb.zip", caminho, PapelBanco::BancoSuporte))
    CriaBancoVazio(caixas, caminho, PapelBanco::BancoSuporte);
}

// Deletes a file that only we made (the portfolio copy) when nobody else of
// ours holds it.
bool RemoveSeLivre(const std::string& caminho) {
  Trava trava;
  if (!trava.ExclusivaSeLivre(caminho)) return false;
  RemoveBancoTemporario(caminho);
  return true;
}

}  // namespace

EsperaBancosComEventos::EsperaBancosComEventos() { ++esperasComEventos; }
EsperaBancosComEventos::~EsperaBancosComEventos() { --esperasComEventos; }

BancoDados& ConexaoDB() { return ConDBGlobal().banco; }
BancoDados& ConexaoSup() { return ConSupGlobal().banco; }
BancoDados& ConexaoCart() { return ConCartGlobal().banco; }
BancoDados& ConexaoCart2() { return ConCart2Global().banco; }

bool CriaTabelasConhecidas(BancoDados& banco, PapelBanco papel) {
  static const char* const kCotacoes[] = {
      "CREATE TABLE tblCot (Papel TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, Abert TEXT, Max TEXT, "
      "Min TEXT, Fech TEXT, Reais TEXT, Vol TEXT, Neg TEXT)",
      "CREATE UNIQUE INDEX IF NOT EXISTS idxCotPapelData ON tblCot (Papel, Data)",
      "CREATE TABLE tblPapel (Papel TEXT COLLATE NOCASE, Descricao TEXT COLLATE NOCASE, Cotacao TEXT, "
      "Venc TEXT, Exerc TEXT)",
      "CREATE UNIQUE INDEX IF NOT EXISTS idxPapel ON tblPapel (Papel)",
      "CREATE TABLE tblEX (Papel TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, Tipo TEXT COLLATE NOCASE, "
      "RazaoVol TEXT COLLATE NOCASE, Perc TEXT COLLATE NOCASE, PrecoNovo TEXT COLLATE NOCASE, "
      "Libera TEXT COLLATE NOCASE)",
      "CREATE INDEX IF NOT EXISTS idxEXPapelData ON tblEX (Papel, Data)",
      "CREATE TABLE tblDatas (Data TEXT COLLATE NOCASE, Libera TEXT COLLATE NOCASE)",
      "CREATE INDEX IF NOT EXISTS idxDatas ON tblDatas (Data, Libera)",
      "CREATE TABLE tblDolar (Data TEXT COLLATE NOCASE, Valor TEXT)",
      "CREATE UNIQUE INDEX IF NOT EXISTS idxDolar ON tblDolar (Data)",
  };
  bool ok = true;
  switch (papel) {
    case PapelBanco::BancoPrincipal:
    case PapelBanco::BancoPapel:
    case PapelBanco::BancoModelo:
      for (const char* sql : kCotacoes) ok = banco.ExecutaIgnorandoErro(sql) && ok;
      break;
    case PapelBanco::BancoSuporte:
    case PapelBanco::BancoCarteira:
    case PapelBanco::BancoCarteiraCopia:
      ok = banco.ExecutaIgnorandoErro(kCriaSugest);
      break;
  }
  return ok;
}

bool MoveBancoDeLado(const Relogio& relogio, const std::string& caminho, std::string* movidoPara,
                     std::string_view marca) {
  Trava trava;
  if (!trava.ExclusivaSeLivre(caminho)) return false;
  if (!CaminhoExiste(caminho)) return true;
  const DataHora t = relogio.Agora();
  char carimbo[32];
  std::snprintf(carimbo, sizeof carimbo, "%04d%02d%02d%02d%02d%02d", t.ano, t.mes, t.dia, t.hora, t.minuto,
                t.segundo);
  const std::string base = caminho + "." + std::string(marca) + "-" + carimbo;
  std::string destino = base;
  for (int n = 2; CaminhoExiste(destino) || CaminhoExiste(destino + "-wal"); ++n) destino = base + "-" + std::to_string(n);
  if (::rename(caminho.c_str(), destino.c_str()) != 0) return false;
  // A journal left beside the bad file belongs to it, not to the next one.
  for (const char* sufixo : {"-wal", "-shm", "-journal"})
    if (CaminhoExiste(caminho + sufixo)) ::rename((caminho + sufixo).c_str(), (destino + sufixo).c_str());
  if (movidoPara) *movidoPara = destino;
  return true;
}

bool GuardaBancoPrincipal(Dialogos& caixas, const Relogio& relogio, const std::string& motivo) {
  const std::string caminho = CaminhoBanco(PapelBanco::BancoPrincipal);
  if (!CaminhoExiste(caminho)) return true;
  std::string destino;
  if (!MoveBancoDeLado(relogio, caminho, &destino)) return false;
  const std::string nl = "\r\n";
  caixas.Mensagem(
        "O banco de dados de cotações (borvel.mdb) " + motivo + "." + nl + nl +
            "Ele não foi apagado: foi guardado como " + fs::path(destino).filename().string() + " na pasta " +
            fs::path(destino).parent_path().string() + "." + nl + nl +
            "Um banco de dados novo será obtido do servidor; fora do ar, um banco vazio é criado no lugar dele.",
        "Banco de dados de cotações", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return true;
}

void FechaConexoes() {
  FechaDB();
  // Also a connection kept through a step: the process ends here.
  SupGuardado().solto = false;
  ConSupGlobal().Fecha();
  FechaCart();
  FechaCart2();
  FechaConfig();
}

void EncerraProcessoAgora(int codigo) {
  FechaConexoes();
  std::fflush(nullptr);
  ::_exit(codigo);
}

void VerificaBanco(ProgramaDoBanco& programa, const std::string& simbolo) {
  Dialogos& caixas = programa.Caixas();
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  if (!CaminhoExiste(principal)) {
    const std::string reserva = CaminhoPrograma("borvel2.mdb");
    if (CaminhoExiste(reserva) && ::link(reserva.c_str(), principal.c_str()) == 0) Remove(reserva);
  }
  if (!CaminhoExiste(principal) && !SessaoOffline()) {
    const std::string zip = CaminhoPrograma("borvelmdbz.zip");
    const RespostaHttp r = BaixaArquivoDeBanco(SitePrincipal() + "/borvelmdbz.zip", zip, kLimiteBancoPrincipal);
    if (!r.ok) Remove(zip);
    DescompactaBanco(programa);
  }
  if (!CaminhoExiste(principal)) CriaBancoVazio(caixas, principal, PapelBanco::BancoPrincipal);

  ObtemModelo(caixas);

  if (!EhPrincipal(simbolo)) {
    const std::string arquivo = CaminhoBanco(PapelBanco::BancoPapel, simbolo);
    if (!arquivo.empty() && !CaminhoExiste(arquivo)) {
      const std::string copia = CopiaParaTemporario(CaminhoBanco(PapelBanco::BancoModelo), arquivo);
      if (copia.empty() || !InstalaSemSubstituir(copia, arquivo)) CriaBancoVazio(caixas, arquivo, PapelBanco::BancoPapel);
    }
  }
}

namespace {

// Unpacks only borvel.mdb of the archive, apart in a locked folder of this
// call, and installs it when it is a sound database: an existing main
// database is moved aside first (never deleted). False, with the old
// database in place, when the archive holds no sound database or the old
// one is in use.
enum class FimInstalaBanco { Instalado, NaoEhBanco, EmUso };

FimInstalaBanco InstalaBancoDoArquivo(ProgramaDoBanco& programa, const std::string& zip,
                                      std::string_view marcaAntigo = "invalido") {
  Dialogos& caixas = programa.Caixas();
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  const std::string pasta = NomeTemporario(principal);
  // The folder is locked while it is filled and read, so that no other
  // process's start-up clean-up takes it meanwhile.
  std::error_code ec;
  fs::create_directories(pasta, ec);
  const int trava = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  TravaTemporario(trava);
  IniciaZip();
  Descompacta(zip, "borvel.mdb", pasta, false);
  const std::string novo = pasta + "/borvel.mdb";
  FimInstalaBanco fim = FimInstalaBanco::NaoEhBanco;
  if (CaminhoExiste(novo) && EhBancoValido(novo) && CompletaEsquema(caixas, novo, PapelBanco::BancoPrincipal, principal)) {
    if (CaminhoExiste(principal) && !MoveBancoDeLado(programa.RelogioDoPrograma(), principal, nullptr, marcaAntigo))
      fim = FimInstalaBanco::EmUso;
    else if (InstalaSemSubstituir(novo, principal))
      fim = FimInstalaBanco::Instalado;
  }
  fs::remove_all(pasta, ec);
  if (trava >= 0) ::close(trava);
  return fim;
}

}  // namespace

bool DescompactaBanco(ProgramaDoBanco& programa) {
  Dialogos& caixas = programa.Caixas();
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  const std::string zip = CaminhoPrograma("borvelmdbz.zip");
  if (CaminhoExiste(zip)) {
    InstalaBancoDoArquivo(programa, zip);
    Remove(zip);
  }
  if (!CaminhoExiste(principal)) BaixaBanco(caixas, "/borvelmdb.zip", principal, PapelBanco::BancoPrincipal);
  return CaminhoExiste(principal) && !FormatoInvalido(principal);
}

FimSubstituicaoBanco SubstituiBancoVencido(ProgramaDoBanco& programa) {
  const std::string url = SitePrincipal() + "/borvelmdbz.zip";
  // The digest would come over the same road as the database.
  if (!TransporteProtegido(url)) return FimSubstituicaoBanco::NaoConfere;
  const std::string zip = NomeTemporario(CaminhoPrograma("borvelmdbz.zip"));
  const RespostaHttp r = BaixaArquivoDeBanco(url, zip, kLimiteBancoPrincipal);
  if (!r.ok) {
    Remove(zip);
    return FimSubstituicaoBanco::SemDownload;
  }
  OpcoesHttp op = OpcoesDownload(kLimiteBancoPequeno);
  op.msTotal = 30000;
  op.limiteBytes = 64 * 1024;
  const RespostaHttp publicado =
      esperasComEventos > 0 ? BuscaUrlComEventos(url + ".sha256", op) : BuscaUrl(url + ".sha256", op);
  const std::string esperado = publicado.ok ? DigestPublicado(publicado.corpo) : std::string();
  const auto obtido = CalculaSHA256Arquivo(zip);
  if (esperado.empty() || !obtido || *obtido != esperado) {
    Remove(zip);
    return FimSubstituicaoBanco::NaoConfere;
  }
  // Our own connection lets go of the old file; another process's keeps it
  // where it is.
  FechaDB();
  const FimInstalaBanco fim = InstalaBancoDoArquivo(programa, zip, "antigo");
  Remove(zip);
  switch (fim) {
    case FimInstalaBanco::Instalado: return FimSubstituicaoBanco::Substituido;
    case FimInstalaBanco::EmUso: return FimSubstituicaoBanco::EmUso;
    case FimInstalaBanco::NaoEhBanco: break;
  }
  return FimSubstituicaoBanco::NaoEhBanco;
}

bool BancoPrincipalEmOrdem() {
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  const std::string dados = fs::path(CaminhoBanco(PapelBanco::BancoModelo)).parent_path().string();
  return CaminhoExiste(principal) && !FormatoInvalido(principal) && ::access(principal.c_str(), R_OK | W_OK) == 0 &&
         ::access(fs::path(principal).parent_path().c_str(), W_OK) == 0 && ::access(dados.c_str(), W_OK) == 0;
}

bool ConDB(ProgramaDoBanco& programa, const std::string& simbolo) {
  const Relogio& relogio = programa.RelogioDoPrograma();
  bool primeiraTentativa = true;
  for (;;) {
    VerificaBanco(programa, simbolo);
    Conexao& c = ConDBGlobal();
    c.Fecha();
    const std::string caminho = CaminhoDoSimbolo(simbolo);
    if (caminho.empty()) return false;  // a symbol that cannot name a file

    std::string erro;
    bool formato = false;
    if (AbreComTrava(c, caminho, erro, formato)) {
      Tentativas() = 0;
      return primeiraTentativa;
    }
    primeiraTentativa = false;
    ErroAtual().ErroDescricao = erro;
    if (++Tentativas() >= kTentativasConDB) {
      Tentativas() = 0;
      TrataErro(programa.Caixas(), "ConDB", 1, kNumeroErroAbertura, erro);
      programa.EncerraPrograma();
      return false;
    }
    // Moved aside now, obtained again by VerificaBanco at the next try. When
    // another process of ours holds it, the next tries wait for it. The
    // user is told about the main database, which is theirs; a symbol's
    // database is only a copy of its rows.
    if (formato) {
      if (EhPrincipal(simbolo))
        GuardaBancoPrincipal(programa.Caixas(), relogio, "não é um banco de dados válido (o arquivo está vazio, danificado ou é de outro tipo)");
      else
        MoveBancoDeLado(relogio, caminho);
    }
    programa.Espera(kEsperaConDBMs);
  }
}

int TentativasConDB() { return Tentativas(); }

bool ApagaBanco(const std::string& caminho) {
  if (!CaminhoExiste(caminho)) return true;
  RemoveSeLivre(caminho);
  return !CaminhoExiste(caminho);
}

bool AbreBancoPrincipalExistente(std::string& erro) {
  Conexao& c = ConDBGlobal();
  c.Fecha();
  const std::string caminho = CaminhoBanco(PapelBanco::BancoPrincipal);
  if (!CaminhoExiste(caminho)) {
    erro = "Não foi possível abrir o banco de dados " + caminho + ": o arquivo não existe.";
    return false;
  }
  bool formato = false;
  return AbreComTrava(c, caminho, erro, formato);
}

FimTrocaBanco TrocaBancoPrincipal(const std::string& novo, const std::string& deLado) {
  const std::string caminho = CaminhoBanco(PapelBanco::BancoPrincipal);
  Trava trava;
  if (!trava.ExclusivaSeLivre(caminho)) return FimTrocaBanco::EmUso;
  if (CaminhoExiste(caminho) && ::rename(caminho.c_str(), deLado.c_str()) != 0) return FimTrocaBanco::Falha;
  // Journals of the file set aside go with it: none may meet the new one.
  for (const char* sufixo : {"-wal", "-shm", "-journal"})
    if (CaminhoExiste(caminho + sufixo)) ::rename((caminho + sufixo).c_str(), (deLado + sufixo).c_str());
  if (::rename(novo.c_str(), caminho.c_str()) != 0) {
    ::rename(deLado.c_str(), caminho.c_str());
    return FimTrocaBanco::Falha;
  }
  return FimTrocaBanco::Trocado;
}

bool FechaDB() {
  Conexao& c = ConDBGlobal();
  if (!c.banco.Aberto()) return false;
  c.Fecha();
  return true;
}

bool ConSup(ProgramaDoBanco& programa) {
  ObtemSuporte(programa.Caixas());
  Conexao& c = ConSupGlobal();
  const std::string caminho = CaminhoBanco(PapelBanco::BancoSuporte);
  SuporteGuardado& g = SupGuardado();
  if (std::exchange(g.solto, false)) {
    struct stat st {};
    if (c.banco.Aberto() && !c.banco.EmTransacao() && c.banco.Caminho() == caminho &&
        ::stat(caminho.c_str(), &st) == 0 && st.st_dev == g.dispositivo && st.st_ino == g.inode) {
      ExecutaEsquemaSuporte(c.banco);
      return true;
    }
  }
  std::string erro;
  bool formato = false;
  if (!AbreComTrava(c, caminho, erro, formato)) {
    if (formato && MoveBancoDeLado(programa.RelogioDoPrograma(), caminho)) ObtemSuporte(programa.Caixas());
    return false;
  }
  struct stat st {};
  const bool identificado = ::stat(caminho.c_str(), &st) == 0;
  g.dispositivo = identificado ? st.st_dev : 0;
  g.inode = identificado ? st.st_ino : 0;
  ExecutaEsquemaSuporte(c.banco);
  return true;
}

void FechaSup() {
  SuporteGuardado& g = SupGuardado();
  Conexao& c = ConSupGlobal();
  if (g.passos > 0 && c.banco.Aberto() && !c.banco.EmTransacao() && g.inode != 0) {
    g.solto = true;
    return;
  }
  g.solto = false;
  c.Fecha();
}

BancoDados* AbreSupAdiantado() {
  SuporteAdiantado& a = SupAdiantado();
  FechaSupAdiantado();
  const std::string caminho = CaminhoBanco(PapelBanco::BancoSuporte);
  // The file as it was before the open: a change made while it opens shows.
  const auto identidade = IdentidadeDe(caminho);
  if (!identidade || !a.banco.Abre(caminho, false)) {
    a.banco.Fecha();
    return nullptr;
  }
  a.caminho = caminho;
  a.identidade = *identidade;
  return &a.banco;
}

void FechaSupAdiantado() {
  SuporteAdiantado& a = SupAdiantado();
  a.banco.Fecha();
  a.caminho.clear();
}

SuporteDoPasso::SuporteDoPasso() { ++SupGuardado().passos; }

SuporteDoPasso::~SuporteDoPasso() {
  SuporteGuardado& g = SupGuardado();
  if (--g.passos > 0 || !g.solto) return;
  g.solto = false;
  ConSupGlobal().Fecha();
}

bool ConCart(ProgramaDoBanco& programa) {
  Dialogos& caixas = programa.Caixas();
  Conexao& c = ConCartGlobal();
  const std::string caminho = CaminhoBanco(PapelBanco::BancoCarteira);
  std::string erro;
  bool formato = false;
  if (!CaminhoExiste(caminho) || !AbreComTrava(c, caminho, erro, formato)) {
    c.Fecha();
    if (!CaminhoExiste(caminho) && !BaixaBanco(caixas, "/borcartmdb.zip", caminho, PapelBanco::BancoCarteira))
      CriaBancoVazio(caixas, caminho, PapelBanco::BancoCarteira);
    return false;
  }
  ExecutaEsquemaSuporte(c.banco);
  return true;
}

void FechaCart() { ConCartGlobal().Fecha(); }

bool SubstituiBancoSeLivre(const std::string& caminho, const std::string& novo) {
  Trava trava;
  if (!CaminhoExiste(novo) || !trava.ExclusivaSeLivre(caminho)) return false;
  // A log left by the old file would be replayed into the new one; the
  // connections of ours write theirs back when they close, so one left here
  // belongs to a process that died.
  for (const char* sufixo : {"-wal", "-shm", "-journal"}) Remove(caminho + sufixo);
  return ::rename(novo.c_str(), caminho.c_str()) == 0;
}

bool ConCart2() {
  Conexao& c = ConCart2Global();
  c.Fecha();
  const std::string copia = CaminhoBanco(PapelBanco::BancoCarteiraCopia);
  const std::string temporario = CopiaParaTemporario(CaminhoBanco(PapelBanco::BancoCarteira), copia);
  if (temporario.empty()) return false;
  {
    Trava trava;
    if (!trava.ExclusivaSeLivre(copia)) {
      RemoveBancoTemporario(temporario);
      return false;
    }
    RemoveBancoTemporario(copia);
    if (::rename(temporario.c_str(), copia.c_str()) != 0) {
      RemoveBancoTemporario(temporario);
      return false;
    }
  }
  std::string erro;
  bool formato = false;
  AbreComTrava(c, copia, erro, formato);  // a failing open still leaves the copy
  return true;
}

void FechaCart2() {
  ConCart2Global().Fecha();
  RemoveSeLivre(CaminhoBanco(PapelBanco::BancoCarteiraCopia));
}

std::string SufixoMH(ProgramaDoBanco& programa) {
  return programa.MegaHistMarcado() ? "(MH)" : "";
}

}  // namespace qv
