#pragma once
// The history a chart window opens a symbol with: whether the symbol has it,
// and the download that fetches it. The market folder implements both and
// registers them; each chart window takes them from the registry when it is
// built (the program does not start without them).
#include "chart/carga/valores_grafico.h"

#include <string>

namespace qv {

enum class RespostaDownload;  // chart/visao/controles_cabecalho.h

// The history download window, shown modally: it takes the request text
// (symbol-period@zoom£interval) and fetches the history into the databases.
class ServicoDownloadJanela {
 public:
  static constexpr const char* kNomeServico = "download de histórico";
  virtual ~ServicoDownloadJanela() = default;
  virtual RespostaDownload BaixaHistorico(const std::string& pedido) = 0;
};

// The on-demand history of the market windows.
class ServicoConsultaJanela {
 public:
  static constexpr const char* kNomeServico = "consulta de histórico";
  virtual ~ServicoConsultaJanela() = default;
  // Whether the symbol has history to open in that period.
  virtual bool TemHistorico(const std::string& simbolo, Periodo periodo) = 0;
};

}  // namespace qv
