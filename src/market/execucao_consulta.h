#pragma once
// One run of the history download: the request of a chart window
// ("PETR4-Diário@105£15": symbol, period, bars shown, interval) answered
// from the quote host's history page, from the public finance price
// service for a symbol the host does not know, or, when neither brings any
// rows (off-line, no service), from the main database's daily rows.
//
// Daily rows go into the symbol's database (the main one, scrambled, for
// IBOV) with its tblPapel row in one transaction, the tblPapel row of the
// main database beside it, then the corporate events; intraday rows into
// the cache file dados/<MH><symbol>_<minutes>, written whole through a
// temporary file, and the Graficos keys the chart's loader reads. A reply
// is checked whole before anything is written; a cancelled run writes
// nothing.
//
// Before it asks the service, a run sets the intraday reply slot to "PULA"
// and closes the intraday socket, so a reply on its way is dropped and the
// live update asks afresh; after the service's reply it clears the
// outside-service symbol flag.
#include <functional>
#include <optional>
#include <string>

#include "chart/visao/controles_cabecalho.h"

namespace qv {

class ProgramaDoBanco;
class Relogio;

struct AmbienteConsulta {
  ProgramaDoBanco& banco;
  const Relogio& relogio;
  // A GET of the URL as text; no value when there was no whole 2xx reply
  // (no answer, time-out, cut short, an error page) or the run was
  // cancelled.
  std::function<std::optional<std::string>(const std::string& url)> busca;
  // True once the user cancelled.
  std::function<bool()> cancelado;
  // The interval list of the asking chart window (cboIntra) and its
  // "Buscar Histórico Máximo".
  std::string minutos = "15";
  bool megaHist = false;
  // The outside price service's terms were refused: its foreign-index
  // timer goes off and the terms timer on (the hidden window's).
  std::function<void()> termosRecusados;
  // The live update's intraday exchange gives way to the run's request:
  // its next tick asks synchronously, and the request under way (the
  // hidden window's socket) is abandoned.
  std::function<void()> largaIntraday;
};

struct PedidoHistorico {
  std::string simbolo;  // before the first "-", a trailing "$" dropped
  std::string periodo;  // between the "-" and the "@"
  bool intraday = false;
};
PedidoHistorico LePedidoHistorico(const std::string& pedido);

// The run. Obteve: rows are stored; SemDados: nothing for the symbol;
// Falhou: no reply, a malformed one, a cancel or a write that failed (the
// databases and the cache as they were).
RespostaDownload ExecutaConsulta(AmbienteConsulta& a, const std::string& pedido);

}  // namespace qv
