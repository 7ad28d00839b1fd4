#pragma once
// What the signal-robot engine reads besides its own state: the clock, the
// settings store (where the order router writes its answers and the quote
// feeder its live records), the signal stream's values, chart window 1,
// the session, the router's presence and the program folder. The manager
// window hands one ContextoRobosVX to every entry point; a test hands a
// clock it moves, a store in memory and a chart of its own.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armazem_config.h"

namespace qv {

class Relogio;
class Dialogos;

// A value's name in the settings store: application, section, key.
using NomeLidoVX = NomeConfig;

// The settings store as the engine uses it: an absent value reads "".
class ConfigRobosVX {
 public:
  virtual ~ConfigRobosVX() = default;
  virtual std::string Le(std::string_view aplicacao, std::string_view secao, std::string_view chave) = 0;
  // Several values at once (the store's one read transaction where it has
  // one), in the order asked.
  virtual std::vector<std::string> LeLote(const std::vector<NomeLidoVX>& nomes) {
    std::vector<std::string> v;
    v.reserve(nomes.size());
    for (const NomeLidoVX& n : nomes) v.push_back(Le(n.aplicacao, n.secao, n.chave));
    return v;
  }
  // Batch after batch, each named from the values of the one before (see
  // LeConfigEmLotes): all of them in the store's one read transaction where
  // it has one.
  virtual void LeLotes(const ProximoLoteConfig& proximo) {
    std::vector<std::string> valores;
    std::vector<NomeLidoVX> nomes;
    for (proximo(valores, nomes); !nomes.empty(); proximo(valores, nomes)) valores = LeLote(nomes);
  }
  virtual bool Grava(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                     std::string_view valor) = 0;
  virtual bool Apaga(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {}) = 0;
};

// The signal stream as the communications window keeps it (FazVX,
// fluxo_sinais_vx.h): index 1..5, element 0 unused.
struct FluxoSinaisVX {
  std::string UltSinalVX;                 // the contract suffix, "" before the first message
  std::array<std::string, 6> SeriesVX{};  // buy records "price@yyyymmddhhmmss"
  std::array<std::string, 6> SeriesVXCV{};  // sell records
  double HoraSerieVX = 0;                 // CarimboSerie of the last parse; 0: none yet
};

// Chart window 1 as the engine drives it; the window part of robos/
// implements it on the real chart window.
class Grafico1VX {
 public:
  static constexpr const char* kNomeServico = "gráfico 1 dos robôs";
  virtual ~Grafico1VX() = default;
  // A field of the last bar (anterior false) or of the one before: "Ab",
  // "Fe", "Ma", "Mi", "Data", "Hora", "HoraMin"; "" when there is none.
  virtual std::string VXCot(std::string_view campo, bool anterior) = 0;
  virtual std::string Simbolo() = 0;        // the ticker box's tag
  virtual std::string Periodo() = 0;        // the periodicity text ("Intraday"...)
  virtual std::string Intervalo() = 0;      // the intraday minutes text
  virtual std::string Titulo() = 0;         // the title caption ("(6)" for 6-minute bars)
  // Shows the symbol in intraday bars of `minutos` minutes.
  virtual void AbreIntraday(std::string_view simbolo, int minutos) = 0;
  // Locks (or frees) the ticker, periodicity, interval and auxiliary-chart boxes.
  virtual void Trava(bool travado) = 0;
  virtual void Minimiza() = 0;
  // The switch-on's preparation: the chart's own robot, strategy and link
  // off, the auxiliary chart removed.
  virtual void PreparaParaRobos() = 0;
};

// The login values the engine reads. The token only goes into the
// authorisation digest and the e-mail sender's hand-over, never a log.
struct SessaoVX {
  std::string Log_Codigo, TokenSessao, Log_Email;
};

// The order router's presence.
class PresencaRoteadorVX {
 public:
  virtual ~PresencaRoteadorVX() = default;
  virtual bool JanelaAberta() = 0;       // a window titled "BorvelRZQ"
  virtual bool ProcessoRodando() = 0;    // ContaProcessos("rzq.exe") > 0
  virtual void Abre() = 0;               // AbreRoteador
};

struct ContextoRobosVX {
  const Relogio& relogio;
  ConfigRobosVX& config;
  FluxoSinaisVX& fluxo;      // the tick's view; the remote zeroing writes buy records
  Grafico1VX* grafico1 = nullptr;  // none: the chart statements are skipped
  SessaoVX sessao;
  PresencaRoteadorVX* roteador = nullptr;
  Dialogos* dialogos = nullptr;    // the switch's messages; none: nothing asked, nothing switched on
  std::string pastaPrograma;       // "Ordens/Robo/<yyyymmdd>" lies under it
};

}  // namespace qv
