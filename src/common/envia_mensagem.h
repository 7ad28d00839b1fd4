#pragma once
// Messages to the other programs' windows: the agent "BorvelAgt" and the
// order router "BorvelRZQ" (an outside program, rzq.exe). They travel as
// window messages (platform/mensagens.h): a code and a Windows-1252 text with
// its closing NUL, handed over synchronously, so the call returns once the
// receiver has handled it.
//
// When the router's window is missing for an order or the click-order ticket
// the user is told, and offered to start the router; nothing is queued, and
// the message is never sent later. What the user is told shows in `d`.
// Texts are UTF-8; limits count their
// Windows-1252 bytes.
#include "common/consulta_grafico.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogos.h"
#include "platform/mensagens.h"

namespace qv {

inline constexpr std::string_view kJanelaAgente = "BorvelAgt";
inline constexpr std::string_view kJanelaRoteador = "BorvelRZQ";

// Data codes: commands, orders and robot configurations; the click-order
// ticket "bclick".
inline constexpr int16_t kCodigoComando = 3;
inline constexpr int16_t kCodigoBoleta = 2;
inline constexpr std::string_view kPedidoBoleta = "bclick";

// The longest command text: the old send buffer held 255 bytes with the NUL.
inline constexpr size_t kMaxBytesComando = 254;

// The mark that ends every order text, and the longest framed order.
inline constexpr std::string_view kFimOrdem = "@.;.;.;.;.;@";
inline constexpr size_t kMaxBytesOrdem = 32768;

// Sends a short command. True when the receiver handled it. Nothing is sent,
// without a word to the user, for a text over kMaxBytesComando bytes and when
// no window has the title, except to the agent any text but "QMoff" while the
// agent installs quote files (EstadoDados "Bloq"): the user is told to wait.
bool EnviaMensagem(Dialogos& d, std::string_view texto, std::string_view titulo, int16_t codigo);

// Asks the router for its click-order ticket (kPedidoBoleta, code
// kCodigoBoleta). True when the router handled it; with no router window,
// the router offer, which starts the router on `janela1`'s symbol.
bool PedeBoletaClick(Dialogos& d, GraficoConsultado& janela1);

// Sends an order or robot configuration, framed by EnquadraOrdem, with the
// code 3. True when the receiver handled it; one it did not acknowledge
// within 5 s is reported to the user as unconfirmed and never sent again. A missing window leads to the
// router offer (on `janela1`'s symbol); a framed text over kMaxBytesOrdem
// bytes is refused with a message to the user (cut, it would reach the router
// without its end mark).
bool EnviaOrdemRoteador(Dialogos& d, std::string_view texto, std::string_view titulo, GraficoConsultado& janela1);

// The same hand-off to "BorvelRZQ" with nothing shown, for a worker thread:
// how it went (a framed text over kMaxBytesOrdem bytes is a failure); and
// what the user is told on the window's thread when the router's window
// was missing (the router offer).
ResultadoEnvio EntregaOrdemRoteador(std::string_view texto);
void AvisaRoteadorAusente(Dialogos& d, GraficoConsultado& janela1);
// What the user is told of an order the router took but did not
// acknowledge in time: it is not sent again.
void AvisaOrdemNaoConfirmada(Dialogos& d);
// A robot's log shown in the program itself (the desktop may have nothing
// to open it with): its text, which says what happened to the order and
// whether the robot was switched off, and where the file is. Nothing for a
// log that cannot be read; false then.
bool MostraLogRobo(Dialogos& d, const std::string& caminho);

// The order text with every "@.;" removed (again until none is left, so none
// can be formed by the removal itself) and kFimOrdem appended: the mark is
// then the only "@.;" of the framed text.
std::string EnquadraOrdem(std::string_view texto);

}  // namespace qv
