#pragma once
// The layout service of the chart windows: layout files opened and saved
// through the File menu, and the window's autosave in the settings store
// (`TempLayout\<n>`), of which the start-up and unload use the symbol keys.
#include <map>
#include <optional>
#include <string>

#include "chart/servico_layout.h"
#include "layout/conteudo_layout.h"
#include "layout/texto_layout.h"

namespace qv {

// The symbol keys of a window's layout, and back.
ItensLayout ItensDaJanela(const CamposLayoutJanela& campos);
CamposLayoutJanela CamposDaJanela(const LayoutLido& layout);

class LayoutTemporario : public ServicoLayout {
 public:
  bool SalvaTemp(int n, const CamposLayoutJanela& campos) override;
  std::optional<CamposLayoutJanela> LeTemp(int n) override;
  void mnuAbrirSalvar_Click(JanelaLayout& j, int Index) override;
  void Abrir(JanelaLayout& j, std::string& Arquivo) override;

  // The layout text of the window as it stands.
  std::string TextoDaJanela(JanelaLayout& j);
  // Applies a layout text; false (the window untouched) when it is refused.
  bool AplicaTexto(JanelaLayout& j, std::string_view texto, RecusaLayout& recusa);
  // The file the window last opened or saved ("" when none).
  std::string CaminhoAtual(int janela) const;

 private:
  void Salva(JanelaLayout& j, int Index);
  // Per window: what its last opening read that the window does not hold
  // itself (strategy, robot and display keys, embedded custom studies).
  std::map<int, ConteudoLayout> guardados_;
  std::map<int, std::string> caminhos_;
};

}  // namespace qv
