#pragma once
// Handing session values to a program we start without putting them on its
// command line, where any local user could read them. The values go into the
// settings store (mode 0600) under a fresh one-time key, application
// "Quorvex", section "Entrega"; the command line carries only the key, and the
// started program takes the values with TomaEntrega, which deletes them.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Stores the text under a new one-time key (32 lower-case hexadecimal digits,
// 128 random bits) and returns the key; empty when no key could be drawn or
// the store refused the write.
std::string GravaEntrega(std::string_view texto);

// The text stored under the key, deleted as it is read; empty for a key that
// is not of the one-time form, or was taken already.
std::string TomaEntrega(std::string_view chave);

// A program reads its hand-over as it starts; one not taken within this
// many seconds (a start that failed, a program that never reads it) is
// removed by the next hand-over written or taken, by whatever process of
// ours, and by window 1's fresh start. No secret stays longer in the store.
inline constexpr int64_t kSegundosEntrega = 120;

// Removes the hand-overs written more than kSegundosEntrega before `agora`
// (seconds since 1970), or without their time, with their times.
void DescartaEntregasVencidas(int64_t agora);

// The order router's start: the ten fields Log_CPF, TokenSessao, HashLogin,
// HostServidor, PortaServidor, RotaServidor, ExtraServidor, the chart's
// symbol, SiteQM2 and "BOLETA", joined by ",", from the current session,
// handed over with GravaEntrega. Returns the key, which is the whole command
// line the router gets; empty when the hand-over could not be written.
std::string LinhaComandoRoteador(std::string_view simbolo);

}  // namespace qv
