#pragma once
// The index and list panel (frmIBOV) without its window: the items of a
// list, how an entry is handed to the chart, the rotation's interval and
// step, and the panel's remembered place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The items of a personal list file: every line one item (a file ending in
// a line break gives a last, empty item).
std::vector<std::string> ItensListaPessoal(std::string_view texto);

// How an entry reaches the chart: nothing for "-----"; a plain symbol; a
// symbol and ".D" (the daily period); a symbol and "." and an interval.
struct EntradaPainel {
  enum class Forma { Nada, Simples, Diario, Intraday };
  Forma forma = Forma::Nada;
  std::string simbolo;    // what the ticker box gets first
  std::string intervalo;  // Intraday: what it gets next
};
EntradaPainel EntradaDoPainel(std::string_view texto);

// "10 seg" .. "60 seg": the first two characters followed by "000", in ms.
int IntervaloRodizio(std::string_view entrada);

// The entry after `atual` (-1 for none), wrapping to the first; -1 for an
// empty list.
int ProximaEntrada(int atual, int total);

// A stored Top or Left in twips when it is a number not beyond `limite`
// and not negative; else nothing (the caller's fallback applies).
std::optional<double> PosicaoSalva(std::string_view salvo, double limite);

}  // namespace qv
