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

class ItensMenu {
 public:
  static constexpr const char* kNomeServico = "estado dos itens de menu";
  virtual ~ItensMenu() = default;
  virtual bool Marcado(std::string_view item, int indice) const = 0;
  virtual void DefineMarcado(std::string_view item, int indice, bool marcado) = 0;
  virtual std::string Tag(std::string_view item, int indice) const = 0;
  virtual void DefineTag(std::string_view item, int indice, std::string_view tag) = 0;
};

}  // namespace qv
