#pragma once
// The state of the strategy window's controls, kept apart from any widget
// so that every rule of the window runs (and is tested) as plain code. The
// Qt window shows this state and passes the user's input back to the model.
#include "platform/canvas.h"

#include <string>
#include <vector>

namespace qv {

inline constexpr Cor kSemCor = 0xFFFFFFFFu;  // the window's own colour
inline constexpr Cor kBrancoCaixa = 0xFFFFFF;
inline constexpr Cor kCinzaCaixa = 0xC0C0C0;   // a disabled value box

struct Caixa {
  bool marcado = false;
  bool habilitado = true;
  bool visivel = true;
  std::string legenda;
  std::string dica;
  std::string tag;
  Cor fundo = kSemCor, texto = kSemCor;
};

struct CaixaTexto {
  std::string texto;
  bool habilitado = true;
  Cor fundo = kBrancoCaixa;
  std::string tag;
};

struct ListaSuspensa {
  std::vector<std::string> itens;
  std::vector<int> dados;  // item data, where the list has any
  int indice = -1;
  bool habilitado = true;
  Cor fundo = kBrancoCaixa, texto = kSemCor;
  std::string Texto() const {
    return indice >= 0 && indice < static_cast<int>(itens.size()) ? itens[static_cast<size_t>(indice)] : std::string();
  }
};

// An option group: which one is selected, and each option's own state.
struct GrupoOpcoes {
  int selecionado = -1;
  std::vector<bool> habilitado;
  std::vector<std::string> legendas;
  std::vector<Cor> fundo;
  bool Habilitada(int k) const {
    return k >= 0 && k < static_cast<int>(habilitado.size()) && habilitado[static_cast<size_t>(k)];
  }
};

// A list whose items carry a check box.
struct ListaMarcada {
  std::vector<std::string> itens;
  std::vector<bool> marcados;
};

// A date picker: the date as yyyymmdd.
struct SeletorData {
  std::string amd;
  bool habilitado = true;
};

}  // namespace qv
