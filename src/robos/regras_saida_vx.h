#pragma once
// The exit side of a robot in position, as the engine's files share it:
// the exit price decision and its rules, the exit sender, the order change
// of a resting buy order and the pieces every exit rule uses (the trigger
// rule, the release of a pre-sent order, the trigger log and the "Erro
// ID<n>" message file). The decision itself lives in decisao_saida_vx.cpp;
// two of its branches have files of their own: the midday break-even hold
// (meio_dia_vx.cpp) and the signal's stop gain and stop loss
// (stops_sinal_vx.cpp).
#include <optional>
#include <string>
#include <string_view>

#include "robos/passo_vx.h"

namespace qv {

// What a branch of the exit decision leaves its caller to do for robot i
// in this pass.
enum class DesfechoSaidaVX {
  // The decision ends for this pass: nothing fired, a message file was
  // written for a value that did not read, a held robot waits for midday,
  // or a pre-sent order was released (LiberaPreEnvioVX, now "Book.C").
  Fim,
  // A check fired: PrecoSaida set, the trigger rule applied (DisparoVX)
  // and its trigger log written; the caller runs the exit sender.
  Envia,
  // The resting pre-sent order is re-priced in place: PrecoSaida holds the
  // new price, the status stays "Gain.C"; the caller runs the order change
  // (AlteraOrdemSaidaVX) and the decision ends.
  Altera,
  // Midday hold only: the robot is not held (an early or winning buy of
  // the signal); the caller takes the signal's own exit.
  SaidaSinal,
  // Midday hold only: held past midday and none of its checks fired; the
  // caller goes on to the signal's stop checks.
  Stops,
};

// The signal the robot trades: s, the variant 1..6 of the status tag, and
// q, its series in the signal stream (VXL's buy record is VXX's, so 6
// gives 5).
struct SinalRoboVX {
  int s = 0, q = 0;
};

// The signal of the robot's status tag; none when the tag is not 1..6.
std::optional<SinalRoboVX> SinalDaTagVX(const LinhaRoboVX& r);

// The two branches of the decision with files of their own.
// The midday break-even hold of a "16h42" robot whose signal has published
// its buy record: Fim, Envia, Altera, SaidaSinal or Stops.
DesfechoSaidaVX MeioDiaVX(PassoVX& p, int i, SinalRoboVX sinal);
// The signal's stop gain and stop loss while its trade is open (and for a
// held robot none of whose midday checks fired): Fim or Envia.
DesfechoSaidaVX StopsSinalVX(PassoVX& p, int i, SinalRoboVX sinal);

// The exit price decision for robot i ("Parc.V", "Book.V", or "Ativo" and
// "Gain.C" after the position step): runs the branches above and carries
// out what they leave to it.
void DecisaoSaidaVX(PassoVX& p, int i);
// The signal's own exit: the robot buys back at the signal's buy price.
DesfechoSaidaVX SaidaDoSinalVX(PassoVX& p, int i, SinalRoboVX sinal);

// The trigger rule of every fired check: "Envio.C", except a robot whose
// pre-sent order already rests with the router ("Gain.C"), which keeps it.
void DisparoVX(LinhaRoboVX& r);
// The release of a pre-sent order: its flag RoboGrafico\TimerBloq\<buy
// order key> deleted (the router then treats the order as any other) and
// the status "Book.C".
void LiberaPreEnvioVX(PassoVX& p, int i);

// The position step of a robot in "Ativo" or "Gain.C": the pre-send of the
// stop gain, the watch of a resting pre-sent order, then the decision.
void PosicaoAtivaVX(PassoVX& p, int i);
// The exit sender, for a robot in "Envio.C" or "Gain.C": the exit price
// brought to the tick, then the release of a pre-sent order or the buy
// record for the router.
void EnviaSaidaVX(PassoVX& p, int i);
// The order change of the robot's resting buy order: the command "A" that
// moves it to PrecoSaida (30 points above it while the shield buys at
// market); "Mico.V" when the router has given the order no number.
void AlteraOrdemSaidaVX(PassoVX& p, int i);
// The exit orders' follow-up: the waiting form ("Wait.C") or the book form
// ("Book.C", "Parc.C").
void AcompanhaSaidaVX(PassoVX& p, int i, bool aguardando);
// The exit failure: the buy order did not reach the router, was not
// accepted, or the order guard refused it (`motivo`, "" otherwise): the
// error log opened for the user, the "E" e-mail, the record withdrawn,
// "Robô Desativado" and "Erro.C".
void FalhaSaidaVX(PassoVX& p, int i, std::string_view motivo);

// The buy record of robot i for `qtde` contracts at PrecoSaida (already on
// the tick): its price rules, the order guard, the record stored for the
// router. False when none was stored: a contract that is neither WIN nor
// IND writes nothing; a price that does not read, a record the guard
// refuses or one that cannot be stored fails the exit (FalhaSaidaVX).
bool GravaRegistroCompraVX(PassoVX& p, int i, double qtde, bool preEnvio);

// What today's exit of robot i has bought so far: the earlier buy orders'
// fill and the current one's, with their average price (0 while a price
// is unknown).
struct CompradoVX {
  double qtde = 0, preco = 0;
};
CompradoVX CompradoHojeVX(const LinhaRoboVX& r, std::string_view dataHoje);
// The contracts the current buy order of robot i is to buy: the entry's
// executed quantity less what earlier buy orders of today bought.
double QtdeACompraVX(const LinhaRoboVX& r, std::string_view dataHoje);
// A sell that filled further once its exit was sent. While the buy rests
// ("Book.C", "Parc.C", numbered) its quantity is raised to the new fill by
// an order change; ElevaCompraVX does that. Once the buy is done (the
// robot "Fora" since an earlier pass, its buy still reported "4") the
// difference is bought by a further buy record and the robot waits for
// it in "Wait.C"; CompletaSaidaVX does that and says whether it did (its
// status step then ends).
void ElevaCompraVX(PassoVX& p, int i);
bool CompletaSaidaVX(PassoVX& p, int i);

// The pre-send flag's place: RoboGrafico\TimerBloq\<buy order key>.
inline constexpr std::string_view kAppRoboGraficoVX = "RoboGrafico";
inline constexpr std::string_view kSecaoPreEnvioVX = "TimerBloq";
std::string ChavePreEnvioVX(const PassoVX& p, int i);

// Trigger logs in the day's robot log folder: "<evento> (C<i>_<NAME>)
// Varelux - <codigo> - <stamp>.txt", whose first line is "<evento>
// (C<i>_<NAME>) Varelux - <codigo> " and whose other lines are `corpo`
// (CR LF between lines, none after the last). evento is "Log disparo" or
// "Libera Timer Pré-Envio".
void LogDisparoVX(PassoVX& p, int i, std::string_view evento, std::string_view codigo, std::string_view corpo);
// The usual lines after the first: the ticker, "Qtde: ", "Preço: " and
// PrecoSaida as it stands, "Hora: ".
std::string CorpoDisparoVX(const PassoVX& p, int i);

// A robot message file "Ordens\Mensagens\Erro ID<id> C<i>_<stamp>.txt"
// (written only where that folder exists): "Título = Erro <numero>",
// "Tipo = Crítico" (or "Tipo = Leve") and "Mensagem = <descricao>".
void MensagemErroVX(PassoVX& p, int i, std::string_view id, bool leve, std::string_view numero,
                    std::string_view descricao);
// A value a check needed did not read as a number (the type mismatch of a
// conversion): number and description of that error.
inline constexpr std::string_view kErroTipoNumeroVX = "13";
inline constexpr std::string_view kErroTipoTextoVX = "Tipos incompatíveis";

// The robot's own sell price rounded to whole points (where it is
// compared) and to the tick (where it prices an order); none when it does
// not read as a number.
std::optional<double> PrecoVendaInteiroVX(const LinhaRoboVX& r);
std::optional<double> PrecoVendaTickVX(const LinhaRoboVX& r);

}  // namespace qv
