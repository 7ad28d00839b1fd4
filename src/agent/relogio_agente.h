#pragma once
// The service's clock reply and the agent's two countdowns.
//
// Clock reply ("/cotacoes/hora2.asp"): yyyymmdd "|" hh:mm[:ss] "-" dd/mm/yyyy.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct RelogioServidor {
  std::string carimbo8;  // the reply's first 8 characters
  int hora = 0, minuto = 0;
  int dia = 0, mes = 0, ano = 0;
  bool horaLida = false, dataLida = false;
};

// Bounded: only the first 64 bytes are looked at; what does not read stays
// unread (horaLida/dataLida false).
RelogioServidor LeRelogioServidor(std::string_view resposta);

// The reply that reads back as `r` (hour, minute and date as read).
std::string EscreveRelogioServidor(const RelogioServidor& r);

// Minutes until 18:00 server time, on Monday when the day is a Saturday or a
// Sunday; no value at 18:00 or later (nothing to wait for) or when the time
// did not read.
std::optional<int> MinutosAteNoite(const RelogioServidor& r);

// One tick of the quote-check countdown: "1" to "8" step on; "9" or anything
// else becomes "1" and starts the check.
struct PassoContagem {
  std::string tag;
  bool iniciaVerificacao = false;
};
PassoContagem AvancaContagem(std::string_view tag);

}  // namespace qv
