#pragma once
// The layout service of the chart windows: layout files opened and saved
// through the File menu, and the window's autosave in the settings store
// (`TempLayout\<n>`) written at unload and reopened at start-up.
#include <map>
#include <string>

#include "chart/janela/servico_layout.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "layout/conteudo_layout.h"
#include "layout/texto_layout.h"

namespace qv {

class LayoutTemporario : public ServicoLayout {
 public:
  // The busy notice is a window of a folder above this one: it is taken
  // from the program's registry when a chosen layout file is applied.
  // `dialogos`: the file dialogs and the messages of the commands.
  LayoutTemporario(const Registro& servicos, Dialogos& dialogos) : servicos_(servicos), dialogos_(dialogos) {}
  void mnuAbrirSalvar_Click(JanelaLayout& j, int Index) override;
  void Abrir(JanelaLayout& j, std::string& Arquivo) override;

  // The layout text of the window as it stands.
  std::string TextoDaJanela(JanelaLayout& j);
  // Applies a layout text; false (the window untouched) when it is refused.
  bool AplicaTexto(JanelaLayout& j, std::string_view texto, RecusaLayout& recusa);

 private:
  void Salva(JanelaLayout& j, int Index);
  // Per window: what its last opening read that the window does not hold
  // itself (strategy, robot and display keys, embedded custom studies).
  std::map<int, ConteudoLayout> guardados_;
  const Registro& servicos_;
  Dialogos& dialogos_;
};

}  // namespace qv
