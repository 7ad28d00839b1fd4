#pragma once
// The option switches of the maintenance menu: each one a text in the
// settings store whose values are chosen per option, the item's check mark
// mirroring it. Plain rules; the commands (comandos_manutencao) apply them.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What the command looks at to choose the new state.
enum class DecideOpcao { PelaMarca, PeloValor };

struct OpcaoMenu {
  std::string item;
  int indice = -1;
  std::string secao;
  std::string chave;     // "%n" stands for the window number
  std::string ligado;    // stored when switched on
  std::string desligado; // stored when switched off
  bool padrao = false;   // state with nothing stored
  DecideOpcao decide = DecideOpcao::PelaMarca;
};

const std::vector<OpcaoMenu>& OpcoesMenu();
const OpcaoMenu* OpcaoDoItem(std::string_view item, int indice = -1);

// The key with the window number in place.
std::string ChaveOpcao(const OpcaoMenu& o, int janela);

// The state a stored text means: the empty text is the default; a text
// other than the two of the option reads as on unless it is the "off" one.
bool LigadaPeloValor(const OpcaoMenu& o, std::string_view valor);

// One click: from the check mark shown and the stored text, the text to
// store and the new check mark.
struct TrocaOpcao {
  std::string grava;
  bool marca = false;
};
TrocaOpcao TrocaDeOpcao(const OpcaoMenu& o, bool marcado, std::string_view armazenado);

}  // namespace qv
