#pragma once
// The robot order's guards on the order router's road, as plain
// computation: a second order of the same side in a row is refused and
// logged; an entry while an exit sent ahead is pending drops that pre-send;
// a pre-sent exit confirmed at another price becomes a price alteration.
// The texts are those of the robot logs and of the router's message.
#include <string>

namespace qv {

// The side letter the order may take ("C" buy, "V" sell), or "" when the
// last order let through was of the same side (a duplicate).
std::string SentidoLiberado(const std::string& UltSentidoRobo, bool compra);

enum class RecusaOrdem { PreEnvioApagado, CompraDuplicada, VendaDuplicada };

// The log file's prefix ("Pré-Envio apagado (G", "Ordem de Compra Ignorada
// - Duplicada(G", ...) and its text: the title and window, the symbol in
// capitals, "Qtde: ", "Hora: ", an empty line, "Estratégia: ", an empty
// line and the message; CR LF between lines, none after the last.
std::string PrefixoLogRecusa(RecusaOrdem r);
std::string TextoLogRecusa(RecusaOrdem r, int janela, const std::string& simbolo, const std::string& qtde,
                           const std::string& hora, const std::string& nome, const std::string& preEnvio);

// The price alteration of a pre-sent exit: "A <key> A", "Nro: ", "Preço: ",
// "Qtde: " and "Status: <status>  " (status 1 when the router's is not a
// number).
std::string AlteracaoPreEnvio(const std::string& chaveRobo, const std::string& numeroRoteador, double precoOrdem,
                              const std::string& qtde, const std::string& statusRoteador);

// The robot's end hour (RbtHoraFim, "hh:mm"): an order that opens a new
// position is let through up to that minute and not after it; "24:00", an
// empty value and one that does not read set no limit. Exits are never
// held by it.
bool EntradaNoHorario(const std::string& RbtHoraFim, int hora, int minuto);

}  // namespace qv
