#pragma once
// The menu container lives as long as the process: a test that marks,
// hides, disables, tags or renames its items holds one of these while it
// runs, and every item goes back as it was for the tests after it, in
// whatever order they run.
#include "menus/frm_menus.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

namespace qv::teste {

class MenusGuardados {
 public:
  MenusGuardados() {
    for (QAction* a : Menus().findChildren<QAction*>())
      itens_.push_back({a, a->isCheckable(), a->isChecked(), a->isVisible(), a->isEnabled(), a->property("Tag"),
                        a->property("Legenda"), a->text()});
  }
  ~MenusGuardados() {
    for (const Item& i : itens_) {
      if (!i.acao) continue;
      i.acao->setCheckable(i.marcavel || i.marcado);
      i.acao->setChecked(i.marcado);
      i.acao->setCheckable(i.marcavel);
      i.acao->setVisible(i.visivel);
      i.acao->setEnabled(i.habilitado);
      i.acao->setProperty("Tag", i.tag);
      i.acao->setProperty("Legenda", i.legenda);
      i.acao->setText(i.texto);
    }
  }
  MenusGuardados(const MenusGuardados&) = delete;
  MenusGuardados& operator=(const MenusGuardados&) = delete;

 private:
  struct Item {
    QPointer<QAction> acao;
    bool marcavel, marcado, visivel, habilitado;
    QVariant tag, legenda;
    QString texto;
  };
  std::vector<Item> itens_;
};

}  // namespace qv::teste
