#pragma once
// What the signal product's futures study reads of the process's signal
// feed, which lives in the live-data folder above this one: that folder
// implements it and registers it; the study only reads and switches the
// feed's polls on.
#include <array>
#include <string>

namespace qv {

struct SinaisProduto {
  std::string texto;  // the last decoded signal text; empty until the first download
  std::string dia;    // its signal day, yyyymmdd
  // Rows 0 to 10: contract series, buy price, buy time, sell price, sell
  // time (prices in hundredths).
  std::array<std::array<std::string, 5>, 11> tabela{};
  // The older stream: its contract series and, per variant 1..5 (place
  // v - 1), the sell and the buy ("price@yyyymmddhhmm[ss]", "" absent).
  std::string serieAntiga;
  std::array<std::string, 5> vendasAntigas{}, comprasAntigas{};
  bool falhaConexaoAntiga = false;  // the older stream's connection failed
};

class FonteSinaisProduto {
 public:
  static constexpr const char* kNomeServico = "sinais do produto de sinais";
  virtual ~FonteSinaisProduto() = default;
  virtual SinaisProduto Le() const = 0;
  // The day table's download switched on (it stays on).
  virtual void LigaTabela() = 0;
  // The older stream polled every second, after one poll at once when it
  // was polled otherwise.
  virtual void AcertaFluxoAntigo() = 0;
};

}  // namespace qv
