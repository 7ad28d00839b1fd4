#include "app/atualiza_auxiliares.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/escolha_operacao.h"
#include "app/programas_auxiliares.h"
#include "common/chaves_config.h"
#include "common/compara_versoes.h"
#include "common/entrega_sessao.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"

namespace qv {
namespace {

// Version of the order-book program from which a running copy no longer
// needs to be ended to take a new one.
constexpr int kLivroSemFechar = 25;
constexpr const char* kVersaoAviso = "1.0.6";
constexpr std::string_view kSecaoAviso = "ZQAvisoN";

bool Executavel(const char* nome) {
  const std::string caminho = CaminhoPrograma(nome);
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(caminho.c_str(), X_OK) == 0;
}

std::string Pref(std::string_view chave) { return LeConfig(kAplicacao, kSecaoPref, chave); }
void GravaPref(std::string_view chave, const std::string& valor) { GravaConfig(kAplicacao, kSecaoPref, chave, valor); }

PassoAuxiliar Livro(const SituacaoAuxiliares& s) {
  PassoAuxiliar p;
  if (s.soMLP) return p;
  const std::optional<int> gravada = NumeroVersaoLivro(s.vZQBook), servidor = NumeroVersaoLivro(s.tZQBook);
  if (!s.temZQBook && !s.cloud) {
    p.instala = true;
  } else {
    p.instala = !gravada || !servidor ||
                (!s.cloud && *servidor >= kLivroSemFechar && (s.vZQBook != s.tZQBook || *gravada < kLivroSemFechar));
  }
  p.fechaAntes = p.instala && (!gravada || *gravada < kLivroSemFechar);
  return p;
}

// Ends the running copy, found by its exact file name.
void FechaCopia(const char* nome) {
  if (const pid_t pid = ProcuraProcessoExato(nome)) FechaProcesso(pid);
}

bool Instala(ControleInet& inet, const ProgramaAuxiliar& programa, const PassoAuxiliar& passo) {
  if (!passo.instala) return false;
  if (passo.fechaAntes) FechaCopia(programa.nome);
  return InstalaPrograma(nullptr, inet, programa) == FimVerificacao::Instalado;
}

}  // namespace

std::optional<int> NumeroVersaoLivro(std::string_view versao) {
  std::string digitos;
  for (char c : versao.substr(0, 3))
    if (c != '.') digitos += c;
  if (digitos.empty()) return std::nullopt;
  int n = 0;
  for (char c : digitos) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

PlanoAuxiliares PlanejaAuxiliares(const SituacaoAuxiliares& s) {
  PlanoAuxiliares p;
  p.livro = Livro(s);
  p.internet.instala = !s.temZQInternet && s.numJanela == 1 && !s.cloud;
  p.dde.instala = s.vDDE != s.tDDE && !s.cloud;
  p.roteador.instala = ComparaVersoes(s.vRZQ, s.tRZQ) < 0 && !s.soMLP;
  p.roteador.fechaAntes = true;
  p.zqop.instala = (ComparaVersoes(s.vZQOP, s.tZQOP) < 0 || !s.temZQOP) && !s.soMLP;
  p.zqop.fechaAntes = true;
  p.aviso.instala = !(s.temZQAviso && s.vAviso == kVersaoAviso);
  p.feeder.instala = s.vZQFeeder != s.tZQfeeder && !s.soMLP;
  p.feeder.fechaAntes = true;
  p.fechamento.instala = !s.temFZQN;
  return p;
}

SituacaoAuxiliares SituacaoDoProcesso() {
  const Sessao& sessao = SessaoAtual();
  SituacaoAuxiliares s;
  s.soMLP = sessao.SoMLP;
  s.cloud = sessao.CloudZQ;
  s.modoBroker = sessao.ModoBroker[0];
  s.numJanela = sessao.NumJanela;
  s.tZQBook = sessao.TZQBook;
  s.tDDE = sessao.tDDE;
  s.tRZQ = sessao.tRZQ;
  s.tZQOP = sessao.tZQOP;
  s.tZQfeeder = sessao.tZQfeeder;
  s.vZQBook = Pref("VersaoZQBook");
  s.vDDE = Pref("VersaoDDE");
  s.vRZQ = Pref("Versaorzqd");
  s.vZQOP = Pref("VersaoZQOP");
  s.vZQFeeder = Pref("VersaoZQFeeder");
  s.vAviso = LeConfig(kAplicacao, kSecaoAviso, "Versao");
  s.temZQBook = Executavel(kZQBook.nome);
  s.temZQInternet = Executavel(kZQInternet.nome);
  s.temZQOP = Executavel(kZQOP.nome);
  s.temZQAviso = Executavel(kZQAviso.nome);
  s.temFZQN = Executavel(kFechamento.nome);
  return s;
}

ResultadoAuxiliares AtualizaAuxiliares(EscolhaOperacao& escolha, ControleInet& inet, QWidget* dono,
                                       const std::function<void(double)>& avanca) {
  ResultadoAuxiliares r;
  const SituacaoAuxiliares s = SituacaoDoProcesso();
  const PlanoAuxiliares plano = PlanejaAuxiliares(s);
  const Sessao& sessao = SessaoAtual();

  if (Instala(inet, kZQBook, plano.livro)) {
    r.zqBookInstalado = true;
    // The first installation asks how the user prefers to trade, unless the
    // service or the broker mode already settled it.
    if (sessao.Crzqd != "True" && s.vZQBook.empty() && s.vRZQ.empty() && !s.modoBroker)
      r.usaRobo = escolha.EscolheRobos(dono);
    GravaPref("VersaoZQBook", s.tZQBook);
    if (r.usaRobo) r.zqBookInstalado = false;
  }
  avanca(0.2);

  // Copies of the main program under names it no longer uses.
  for (const char* velho : {"Quorvex.exe", "Quorvex2.exe"}) ::unlink(CaminhoPrograma(velho).c_str());
  avanca(0.2);

  if (Instala(inet, kZQInternet, plano.internet)) ExecutaShell(CaminhoPrograma(kZQInternet.nome), "Open", "0", 1);
  avanca(0.2);

  if (Instala(inet, kZQDDE, plano.dde)) GravaPref("VersaoDDE", s.tDDE);
  avanca(0.2);

  if (Instala(inet, kRoteador, plano.roteador)) {
    // The router's first start, in simulation, goes with a one-time key.
    if (s.vRZQ.empty() && r.usaRobo) {
      const std::string chave = LinhaComandoRoteador("SIMU");
      if (!chave.empty()) ExecutaShell(CaminhoPrograma(kRoteador.nome), "Open", chave, 1);
    }
    GravaPref("Versaorzqd", s.tRZQ);
  }
  if (Instala(inet, kZQOP, plano.zqop)) GravaPref("VersaoZQOP", s.tZQOP);
  avanca(0.1);

  if (Instala(inet, kZQAviso, plano.aviso)) GravaConfig(kAplicacao, kSecaoAviso, "Versao", kVersaoAviso);
  avanca(0.1);

  if (Instala(inet, kZQFeeder, plano.feeder)) GravaPref("VersaoZQFeeder", s.tZQfeeder);
  avanca(0.2);

  Instala(inet, kFechamento, plano.fechamento);
  return r;
}

}  // namespace qv
