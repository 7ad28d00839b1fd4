#pragma once
// Robot commands and click orders for the outside order router
// ("BorvelRZQ"): the proof digest of the user code, a word shared with the
// router and the session token; the command "G <digest> G"; a click order
// (buy or sell, optionally a stop-loss order) with its identifier
// "<window>.<yyyymmdd>-<centiseconds>", whose origin record
// DadosOrdemRbt\<group>\<key> = "M.ZQOP" is written before it is sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/consulta_grafico.h"
#include "platform/dialogos.h"

namespace qv {

// The 5-character proof word shared with the router: setting
// Quorvex\Roteador\PalavraProva, "QVXRZ" when absent or not 5 characters.
std::string PalavraProvaRoteador();

// MD5 (lower-case hex) of the user code, the proof word and the token.
std::string ChaveRobo(std::string_view Log_Codigo, std::string_view token);

// "G <digest> G".
std::string ComandoRobo(std::string_view chave);

struct PedidoOrdemClick {
  std::string simbolo;   // blanks around it are dropped, letters made capitals
  long quantidade = 0;
  double preco = 0;
  int16_t venda = 0;     // any value but 0: a sell order
  int16_t stop = 0;      // exactly 1: a stop-loss order (-1 included, any other: plain)
  // The symbol's last quote in currency units (the click ladder's last
  // trade), the order guard's reference; 0 or not a number: not known, and
  // nothing goes out.
  double cotacao = 0;
};

struct OrdemClickMontada {
  std::string texto;     // for EnviaOrdemRoteador
  std::string grupo;     // "<window>.<yyyymmdd>"
  long long chave = 0;   // centiseconds since midnight, raised past the last one given
  std::string Id() const { return grupo + "-" + std::to_string(chave); }
};

// The order's text, or none for an order that must not go out: a quantity
// or price of 0 or less (or not a number), a price whose hundredths pass
// what a whole number of the text can hold, or a symbol that does not read
// (empty, or with a character other than a letter or digit). `ultimaChave`:
// the last key given in this group (two orders in one centisecond differ).
std::optional<OrdemClickMontada> MontaOrdemClick(const PedidoOrdemClick& p, std::string_view chaveRobo, int janela,
                                          int anoMesDia, double segundosDesdeMeiaNoite,
                                          std::optional<long long> ultimaChave);

// Sends "G <digest> G" with code 3; nothing is reported when the router is
// not open. True when the router handled it.
bool EnviaComandoRobo(Dialogos& d);

class Relogio;
class LigacaoRoteador;

// The log of an order the guard refused, in today's robot folder (prefix
// "ORDEM RECUSADA(G"): the title and window, the symbol, "Qtde: ",
// "Preço: " (hundredths), "Hora: ", an empty line, "Estratégia: ", an
// empty line and "Motivo: ". Its path, "" when it could not be written.
std::string GravaLogOrdemRecusada(const Relogio& relogio, int janela, const std::string& nome,
                                  const std::string& simbolo, const std::string& qtde, const std::string& preco,
                                  const std::string& motivo);
class ServicoAcoes;

// Builds the click order at the clock's time, passes it through the order
// guard (ConfereOrdem against `p.cotacao`), writes its origin record and
// queues it on the router link (its actions on `acoes`); returns its
// identifier, or "" for an order refused before it was queued (the user is
// told why; a refusal of the guard also leaves a robot log). How it ended is told in `d` afterwards: a router that never
// opened is offered as the order sender does, one that took the order
// without acknowledging it is said. `d` and `janela1` must outlive the
// order's queue.
std::string EnviaOrdemClick(Dialogos& d, GraficoConsultado& janela1, const Relogio& relogio, const PedidoOrdemClick& p,
                            int janela, LigacaoRoteador& ligacao, ServicoAcoes& acoes);

}  // namespace qv
