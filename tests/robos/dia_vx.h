#pragma once
// A trading day replayed through the robot engine: the test clock, a
// settings store in memory, the signal stream fed message by message, the
// live quote records, chart window 1's last two bars, and a router
// stand-in that answers each order as the test scripts it. Every tick
// checks the engine's standing promises (one entry per robot and day,
// prices on the tick, orders only from ready robots, fills never above the
// order, nothing sent while off, no robot left in position at the close
// once its signal has bought back).
#include <map>
#include <string>
#include <vector>

#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "robos/config_robos_vx.h"
#include "robos/motor_robos.h"
#include "robos/relogio_bolsa_vx.h"

namespace qv::teste {

// MD5 of "U123" + "QVXRZ" + "tok456" (the test session's user code, the
// router's default proof word and the token), worked out apart from the
// engine.
inline constexpr const char* kDigestTesteVX = "242916b83ca86cb2ab4942d8d78155ff";

// One answer of the router to an order: its status code, the executed
// quantity and the price in hundredths ("" none).
struct RespostaVX {
  std::string status, qtde, preco;
};

// How the router takes the orders of a robot row: no acknowledgement at
// all (silencio), or the acknowledgement and the answers in turn, the
// first at the notice and one more at each later tick.
struct RoteiroVX {
  bool silencio = false;
  std::vector<RespostaVX> respostas{{"4", "", ""}};  // "" qtde: the order's; "" preco: its own
};

struct OrdemRecebidaVX {
  int linha = 0;
  std::string chave, texto, numero, dia;
  std::string precoCentavos, qtde;
  size_t proxima = 0;
  RoteiroVX roteiro;
  bool compra = false;  // an exit record ("COMPRA ...")
};

class GraficoTesteVX : public Grafico1VX {
 public:
  std::string simbolo = "WINZ26", periodo = "Intraday", intervalo = "6", titulo = "WINZ26 (6)";
  std::map<std::string, std::string> ultima, anterior;  // VXCot fields
  int aberturas = 0;
  bool travado = false;
  std::string VXCot(std::string_view campo, bool ant) override;
  std::string Simbolo() override { return simbolo; }
  std::string Periodo() override { return periodo; }
  std::string Intervalo() override { return intervalo; }
  std::string Titulo() override { return titulo; }
  void AbreIntraday(std::string_view s, int minutos) override;
  void Trava(bool t) override { travado = t; }
  void Minimiza() override {}
  int preparos = 0;  // switch-on preparations asked for
  void PreparaParaRobos() override { ++preparos; }
};

class PresencaTesteVX : public PresencaRoteadorVX {
 public:
  bool janela = true, processo = true;
  bool JanelaAberta() override { return janela; }
  bool ProcessoRodando() override { return processo; }
  void Abre() override { processo = true; }
};

class DiaVX {
 public:
  // A day at `inicio`, suffix "Z26", quotes WIN 125400 and IND 125400.
  // `naBolsa`: `inicio` and the test clock are UTC, and the engine, the
  // stream's stamps and the quote records take the exchange's time from
  // them, as the program does on a machine in any zone.
  explicit DiaVX(const DataHora& inicio = {2026, 12, 15, 9, 30, 0, 0}, bool naBolsa = false);

  // A robot in row i: contract "WIN"/"IND", quantity, code name, entry
  // adjustment; "OFF", as the window adds one.
  void Robo(int i, const std::string& papel, const std::string& qtde, const std::string& nome,
            const std::string& ajuste = "0", const std::string& grupo = "-");
  void Roteiro(int i, RoteiroVX r) { roteiros_[i] = std::move(r); }
  // How the router takes the row's exit records (by default: filled).
  void RoteiroSaida(int i, RoteiroVX r) { roteirosSaida_[i] = std::move(r); }

  // One signal message (FazVX at the current time).
  void Sinal(const std::string& mensagem);
  // A sell record of series k (1..4) at hh:mm:00 today, and a buy.
  static std::string Item(int k, char lado, const std::string& preco, const std::string& dia, const std::string& hhmm);
  // The live records of both contracts, prices in points.
  void Cotacoes(double win, double ind);
  // The switch on (the router question answered yes) or off.
  void Liga();
  void Desliga();
  // A reply of the remote monitor, read whole.
  void Monitor(const std::string& resposta);
  // Ticks of the quote timer, 350 ms apart.
  void Tique(int vezes = 1);
  // Moves the clock (and nothing else).
  void Avanca(int64_t ms) { relogio.Avanca(ms); }

  const LinhaRoboVX& R(int i) const { return e.robos[i]; }
  std::vector<OrdemRecebidaVX> ordens;       // every order the router took
  std::vector<ComandoRoteadorVX> comandos;   // every command sent
  std::vector<ArquivoVX> arquivos;
  std::vector<EmailVX> emails;
  std::vector<std::string> erros;
  int avisos = 0;                            // notices "VX.TemOrdem"
  int reiniciosTimerSinais = 0;
  int conexoesMonitor = 0;                   // the remote monitor's link opened
  // Records stored and not yet taken by the router.
  size_t RegistrosEsperando() const;
  // Orders the router took in the pass of the last tick.
  std::vector<OrdemRecebidaVX> NovasOrdens() const;

  RelogioFixo relogio;
  RelogioBolsaVX bolsa{&relogio};
  ConfigRobosMemoriaVX config;
  FluxoSinaisVX fluxo;
  GraficoTesteVX grafico;
  PresencaTesteVX presenca;
  DialogosRoteiro dialogos;
  EstadoGerenciadorVX e;
  ContextoRobosVX c;
  std::vector<std::string> violacoes;  // broken promises, by tick

 private:
  void RoteadorAvisado();
  void RoteadorPasso();
  void Executa(SaidasRobosVX& s);
  std::string PosicionadoNoFechamento(const EstadoGerenciadorVX& antes);
  void ConfereInvariantes(const EstadoGerenciadorVX& antes, bool ligadoAntes, size_t ordensAntes,
                          size_t comandosAntes, int avisosAntes, size_t registrosAntes);
  std::map<int, RoteiroVX> roteiros_, roteirosSaida_;
  std::map<std::string, int> entradasDoDia_, saidasDoDia_;  // "<row>@<date>" -> records
  size_t ordensAntesDoTique_ = 0;
  int numero_ = 1000;
};

}  // namespace qv::teste
