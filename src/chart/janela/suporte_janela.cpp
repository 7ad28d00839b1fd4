#include "chart/janela/suporte_janela.h"

#include "app/instancias.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "chart/carga/chaves_grafico.h"
#include "common/arquivo_texto.h"
#include "common/entrega_sessao.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"
#include "platform/relogio.h"

#include <cmath>
#include <sys/stat.h>

namespace qv {
namespace {

constexpr std::string_view kFeeder = "zqfeeder.exe";
constexpr std::string_view kSimulador = "ZQSIM.exe";

bool EhExecutavel(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111);
}

// yyyymmddssssss as absolute seconds, so that ages survive midnight.
std::optional<double> SegundosDoCarimboIntraday(double carimbo) {
  if (!(carimbo > 0)) return std::nullopt;
  const long long v = std::llround(carimbo);
  const long long data = v / 1000000, segundos = v % 1000000;
  const int ano = int(data / 10000), mes = int(data / 100 % 100), dia = int(data % 100);
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return std::nullopt;
  return double(DiasDesdeEpoca(ano, mes, dia)) * 86400.0 + double(segundos);
}

std::string SeisCampos() {
  const Sessao& s = SessaoAtual();
  return s.TokenSessao + "," + s.HashLogin + "," + s.HostServidor + "," + s.PortaServidor + "," + s.RotaServidor +
         "," + s.ExtraServidor;
}

// Starts an outside program with its session text handed over under a
// one-time key (the key is its whole command line). True when started.
bool IniciaComEntrega(const std::string& programa, const std::string& texto) {
  const std::string chave = GravaEntrega(texto);
  if (chave.empty()) return false;
  if (ExecutaShell(programa, "Open", chave, 1)) return true;
  TomaEntrega(chave);
  return false;
}

void SaidaCorretora(EstadoApoio& e, const ServicosApoio& g) {
  g.abreRoteador();
  g.espera(2000);
  ApagaBatimento(e.numJanela);
  const Sessao& s = SessaoAtual();
  if (s.ModoBroker[1]) {
    const std::string simulador = CaminhoPrograma(std::string(kSimulador));
    if (EhExecutavel(simulador)) {
      IniciaComEntrega(simulador, s.Log_CPF + "," + SeisCampos() + ",SIMU," + s.SiteQM2 + ",BOLETA");
    } else {
      g.mostraErro("Erro Função Não Encontrada",
                   "Não foi possível encontrar esta função, por favor entre em contato para solucionar este erro.");
      ExecutaShell(PaginaContato(), "Open", "0", 1);
    }
  }
  g.encerraProcesso();
}

// Subscriptions and the quote feeder. False when the process ended
// (broker-only exit).
bool AssinaturasEFeeder(EstadoApoio& e, const ServicosApoio& g) {
  Sessao& s = SessaoAtual();
  const std::string n = std::to_string(e.numJanela);
  const std::string tag = g.tagTicker();
  if (tag == "FORMULA")
    for (const std::string& c : ComponentesFormula(g.titulo()))
      GravaConfig(kAplicacao, kSecaoGrafAbertPapel, "F" + n + "-" + c, c);
  GravaConfig(kAplicacao, kSecaoGrafAbertPapel, n, tag);

  if (e.usaFeeder) {
    if (!g.feederRodando()) {
      e.usaFeeder = false;
      g.luzFeederParado();
      return true;
    }
    g.luzConexaoVerde();
    if (s.ModoBroker[0]) {
      SaidaCorretora(e, g);
      return false;
    }
    if (e.numJanela == 1) {
      const double agora = g.relogio().SegundosDesdeMeiaNoite();
      auto desde = LeNumero(e.tagTimer);
      if (!desde) {
        e.tagTimer = TextoNumero(std::round(agora));
      } else {
        double idade = agora - *desde;
        if (idade < 0) idade += 86400;  // the cycle goes on across midnight
        if (idade > kSegundosCicloFeeder) {
          e.tagTimer.clear();
          FechaFeeder();
          e.usaFeeder = false;
        }
      }
    }
    return true;
  }

  const bool rodando = g.feederRodando();
  const std::string argv = LeConfig(kAplicacao, kSecaoArgv, kChaveArgvFeeder);
  if (rodando && !argv.empty()) {
    if (s.ModoBroker[0]) {
      SaidaCorretora(e, g);
      return false;
    }
    LeSessaoFeeder(argv);
    e.usaFeeder = true;
    return true;
  }
  // A feeder that runs and has not yet left its session is waited for: a
  // second copy would only compete with it.
  if (!rodando && !s.SoMLP) {
    // A missing feeder is looked for again at every tick (one stat): the
    // window lives on polled quotes meanwhile, and takes the feeder once it
    // is installed.
    const std::string programa = CaminhoPrograma(std::string(kFeeder));
    e.feederAusente = !EhExecutavel(programa);
    if (!e.feederAusente) IniciaComEntrega(programa, SeisCampos());
  }
  if (s.ModoBroker[0]) {
    SaidaCorretora(e, g);
    return false;
  }
  return true;
}

void Vinculos(EstadoApoio& e, const ServicosApoio& g) {
  for (int item = 0; item < 2; ++item) {
    const bool ligado = LeConfig(kAplicacao, kSecaoPref, "mnuVincular(" + std::to_string(item) + ")") == "on";
    g.marcaVincular(item, ligado);
    if (!ligado) continue;
    const int chave = item == 0 ? 0 : g.monitorDoCentro();
    const std::string ativo = LeConfig(kAplicacao, kSecaoPref, "Vincular_Ativo(" + std::to_string(chave) + ")");
    if (!ativo.empty() && ativo != g.tagTicker()) {
      e.Vincula = true;
      g.abreSimbolo(ativo);
      e.Vincula = false;
    }
  }
}

void PedidoDeLugar(EstadoApoio& e, const ServicosApoio& g) {
  const std::string n = std::to_string(e.numJanela);
  if (e.TmpB == "Max1OK") {
    e.TmpB.clear();
    GravaConfig(kAplicacao, kSecaoRedim, n, "");
    return;
  }
  const std::string pedido = LeConfig(kAplicacao, kSecaoRedim, n);
  if (pedido.empty()) return;
  if (auto r = LeTextoRetangulo(pedido)) g.aplicaLugar(*r);
  // A request that is no rectangle is dropped all the same, or it would be
  // read again at every tick.
  ApagaConfig(kAplicacao, kSecaoRedim, n);
}

}  // namespace

double CarimboIntraday(const Relogio& relogio) {
  const DataHora d = relogio.Agora();
  const long long segundos = std::llround(relogio.SegundosDesdeMeiaNoite());
  return double((d.ano * 10000LL + d.mes * 100 + d.dia) * 1000000LL + segundos);
}

std::vector<std::string> ComponentesFormula(std::string_view titulo) {
  std::string t(titulo);
  if (t.rfind("FORMULA (", 0) == 0) {
    const size_t p = t.find(") - ");
    if (p != std::string::npos) t.erase(0, p + 4);
  }
  if (const size_t p = t.find(" - Quorvex"); p != std::string::npos) t.erase(p);
  std::string limpo;
  for (char c : t) {
    if (c == '*' || c == '+' || c == '/') c = '-';
    if (c == ' ' || c == '(' || c == ')') continue;
    limpo += c;
  }
  limpo += '-';
  std::vector<std::string> componentes;
  size_t inicio = 0;
  for (size_t p; (p = limpo.find('-', inicio)) != std::string::npos; inicio = p + 1) {
    const std::string c = limpo.substr(inicio, p - inicio);
    // A constant of the formula, in either decimal form, is no symbol.
    const bool numero = LeNumero(c) || c.find_first_not_of("0123456789.,") == std::string::npos;
    if (c.size() >= 3 && !numero) componentes.push_back(c);
  }
  return componentes;
}

void PedeFechamento(const Relogio& relogio, int n) {
  GravaConfig(kAplicacao, kSecaoFechaSessao, std::to_string(n), std::to_string(CarimboAgora(relogio)));
}

void TimerApoio_Timer(EstadoApoio& e, const ServicosApoio& g) {
  const Relogio& relogio = g.relogio();
  if (g.simuladorAberto() || e.fechando) return;
  const std::string n = std::to_string(e.numJanela);

  // Heartbeat, or a forced refresh of a stale intraday chart.
  bool bate = true;
  if (g.dataUltimaBarra().find(':') != std::string::npos) {
    const auto ultima = SegundosDoCarimboIntraday(e.HoraIntraday);
    const auto agora = SegundosDoCarimboIntraday(CarimboIntraday(relogio));
    if (ultima && agora && *ultima + 60 < *agora) {
      g.atualizaCotacao();
      bate = false;
    }
  }
  if (bate) GravaBatimento(relogio, e.numJanela);

  // The window's rectangle.
  GravaConfig(kAplicacao, kSecaoJNJanela, n, TextoRetangulo(g.retangulo()));

  // A request to save the temporary layout.
  if (auto pedido = LeCarimbo(LeConfig(kAplicacao, kSecaoSalvaTempLayout, n));
      pedido && IdadeCarimbo(relogio, *pedido) < kSegundosPedidoLayout) {
    GravaConfig(kAplicacao, kSecaoSalvaTempLayout, n, "Gravando");
    g.salvaLayoutTemp();
    GravaConfig(kAplicacao, kSecaoSalvaTempLayout, n, "OK");
  }

  // The session ends: window 1's exit asks every other window to close.
  if (e.numJanela != 1) {
    if (auto pedido = LeCarimbo(LeConfig(kAplicacao, kSecaoFechaSessao, n));
        pedido && IdadeCarimbo(relogio, *pedido) < kSegundosPedidoFecha) {
      ApagaConfig(kAplicacao, kSecaoFechaSessao, n);
      e.fechando = true;
      g.fechaSemPerguntar();
      return;
    }
  }

  // Subscriptions and the quote feeder, on-line.
  if (SessaoAtual().ModoTeste != "Teste" && !AssinaturasEFeeder(e, g)) return;

  // Linked symbols.
  Vinculos(e, g);

  // A placement request.
  PedidoDeLugar(e, g);
}

}  // namespace qv
