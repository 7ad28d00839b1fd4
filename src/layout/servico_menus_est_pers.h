#pragma once
// What a custom-study file newly written into Arquivos/Layout needs of the
// rest of the program (the editor's save and import, a layout that brings
// its studies): the custom-study menus rebuilt, with the stored copies the
// runner reads, so the study is offered and runs at once; and the open
// charts redrawn. The menus folder implements it and registers it; the
// layout opener takes it from the registry, the editor is given it.
namespace qv {

class ServicoMenusEstPers {
 public:
  static constexpr const char* kNomeServico = "menus dos estudos personalizados";
  virtual ~ServicoMenusEstPers() = default;
  virtual void ReconstroiMenus() = 0;
  virtual void RepintaGraficos() = 0;
};

}  // namespace qv
