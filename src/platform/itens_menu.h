#pragma once
// The state of the menu container's items by name and index (kSemIndice,
// -1, outside an array): their check marks and tags, the process's shared
// switches that the windows and the folders' commands read and flip. The
// menus keep the container and register its state here, so a folder below
// them flips its items by name without naming the menus. An item the
// container does not hold reads false / "" and takes nothing.
#include <string>
#include <string_view>

namespace qv {

// Items that stand alone (mnuBBand) carry this index; items of an array
// (mnuArquivo(0) to mnuArquivo(32)) carry their own.
inline constexpr int kSemIndice = -1;

class ItensMenu {
 public:
  static constexpr const char* kNomeServico = "estado dos itens de menu";
  virtual ~ItensMenu() = default;
  virtual bool Marcado(std::string_view item, int indice) const = 0;
  virtual void DefineMarcado(std::string_view item, int indice, bool marcado) = 0;
  virtual std::string Tag(std::string_view item, int indice) const = 0;
  virtual void DefineTag(std::string_view item, int indice, std::string_view tag) = 0;
  // The caption that is the item's identity (with its access key's "&"),
  // whatever text it shows: commands that act by caption compare this one.
  virtual std::string Legenda(std::string_view item, int indice) const = 0;
};

// The caption without access keys: "&" dropped, "&&" read as one "&".
std::string LegendaSemAcesso(std::string_view legenda);

}  // namespace qv
