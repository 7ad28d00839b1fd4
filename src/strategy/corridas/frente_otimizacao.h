#pragma once
// The optimisation front end ("Calibrador de Estudos") as plain values: which
// study estudos and variables it shows, the captions, the size it shrinks to by
// the estudos in use, and the check of its fields when "&Calibrar" is pressed.
// Sizes are twips of the window's design.
#include <array>
#include <optional>
#include <string>

#include "strategy/corridas/grade_parametros.h"

namespace qv {

// What the strategy window tells of a slot: the study ticked on either
// side, its name (the check box's tool tip; slot 4: the pane study's box
// text, ": Nome"), and chart window 1's fVar<k>_<s>.
struct EstudoDaFrente {
  bool emUso = false;
  std::string nome;
  std::array<double, 4> fVar{};
};

struct SlotDaFrente {
  bool emUso = false;
  std::string titulo;             // lblEstudo (and its tool tip)
  std::array<bool, 4> variavel{}; // the controls of variable k shown
};

struct Frente {
  std::array<SlotDaFrente, 4> estudos;
  std::string mascara;  // "1010": estudos in use
  int largura = 8070, altura = 4665;
  int botaoEsquerda = 3480, botaoTopo = 4080;  // cmdStratZUZ
};

inline constexpr int kLinhaDivisoria = 4080;  // X1 of Line1

Frente MontaFrente(const std::array<EstudoDaFrente, 4>& estudos);

// The field that refused "&Calibrar": its message, slot and variable (from
// 0) and which of its three fields (0 from, 1 to, 2 step) takes the focus.
struct CampoRecusado {
  std::string mensagem;
  int slot = 0, variavel = 0, campo = 0;
};

// Checks the visible fields in order (slot by slot, variable by variable,
// from, to, step): a number of at least 1, or in the "from" of variables 2
// to 4 a link to an earlier variable (">Var1"...), and a "to" not below
// its "from". The fields of an absent variable are "0".
std::optional<CampoRecusado> ConfereFrente(const Frente& f, const FaixasOtimizacao& campos);

}  // namespace qv
