/*
 * Turns sixteen range texts into a flat array of loop variables and walks it by recursion, one
 * level per variable, index slot * 4 + variable. The walk runs twice over the same data: the first
 * pass only counts and finds errors, the second stores sets into memory reserved from that count.
 * A refusal at any stage leaves the grade empty and a message in erro.
 */
#include "strategy/corridas/grade_parametros.h"

#include <cmath>
#include <new>

#include "platform/numeros.h"
#include "strategy/backtest/legenda_estrategia.h"
#include "platform/textos.h"

namespace qv {

namespace {

// One variable as the loops walk it.
struct VariavelGrade {
  bool zero = true;   // "0"/"0"/"0": the one value 0
  int ligacao = -1;   // from = variable `ligacao` of the slot + 1
  int de = 0, ate = 0, passo = 0;
};

// k and s are shown to the user counted from 1, so callers add 1 to their indexes.
std::string ErroVariavel(int k, int s) {
  return "A variável " + std::to_string(k) + " do estudo " + std::to_string(s) + " está com valor inválido.";
}
std::string ErroPasso(int k, int s) {
  return "O Passo " + std::to_string(k) + " do estudo " + std::to_string(s) + " está com valor inválido.";
}

class Percurso {
 public:
  explicit Percurso(const std::array<VariavelGrade, 16>& v) : v_(v) {}

  // Walks every set; `guarda` false counts only. False with erro set when a
  // value passes the limit or the count passes a 32-bit counter.
  bool Percorre(bool guarda) {
    guarda_ = guarda;
    total_ = 0;
    return Nivel(0);
  }
  long long total_ = 0;
  std::vector<ConjuntoParametros> conjuntos_;
  std::string erro_;

 private:
  // Fixes variable p in atual_ and recurses for the rest; at p == 16 the set is complete. False
  // aborts the whole walk with erro_ set, while true also covers a range that gave no set.
  bool Nivel(int p) {
    if (p == 16) {
      if (++total_ > kMaiorGrade) {
        erro_ = "A grade de parâmetros tem conjuntos demais.";
        return false;
      }
      if (guarda_) conjuntos_.push_back(atual_);
      return true;
    }
    const int s = p / 4, k = p % 4;
    const VariavelGrade& v = v_[static_cast<size_t>(p)];
    if (v.zero) {
      atual_[s][k] = 0;
      return Nivel(p + 1);
    }
    long valor = v.ligacao >= 0 ? atual_[s][v.ligacao] + 1L : v.de;
    // An empty range is no error. With variable 2 from ">Var1" to 10, variable 1 at 10 makes it
    // start at 11: that branch adds no set and the outer loop goes on.
    if (valor > v.ate) return true;
    for (;;) {
      // Checked before the narrowing to int16_t. From 2 to 32767 by 2 reaches 32766, still below
      // the end, so the next value, 32768, refuses the grid.
      if (valor > kMaiorParametro) {
        erro_ = "A variável " + std::to_string(k + 1) + " do estudo " + std::to_string(s + 1) +
                " passa de " + std::to_string(kMaiorParametro) + ".";
        return false;
      }
      atual_[s][k] = static_cast<int16_t>(valor);
      if (!Nivel(p + 1)) return false;
      if (valor >= v.ate) break;
      valor += v.passo;
    }
    return true;
  }

  // Held by reference, so the array must outlive the walk.
  const std::array<VariavelGrade, 16>& v_;
  ConjuntoParametros atual_{};
  bool guarda_ = false;
};

}  // namespace

std::optional<double> ValorDaFaixa(const std::string& texto) {
  const std::optional<double> x = LeNumero(texto);
  // The 1e9 bound keeps the later casts to int within range.
  if (!x || !std::isfinite(*x) || std::fabs(*x) > 1e9) return std::nullopt;
  return std::nearbyint(*x);
}

LeituraGrade LeGrade(const FaixasOtimizacao& faixas) {
  LeituraGrade r;
  std::array<VariavelGrade, 16> v{};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k) {
      const FaixaVariavel& f = faixas[s][k];
      VariavelGrade& g = v[static_cast<size_t>(s * 4 + k)];
      const std::string de(AparaEspacos(f.De)), ate(AparaEspacos(f.Ate)), passo(AparaEspacos(f.Passo));
      // The match is on the trimmed text: "0"/"0"/"1" is not an absent variable and is refused
      // below because its start is under 1.
      if (de == "0" && ate == "0" && passo == "0") continue;
      g.zero = false;
      // Only earlier variables of the slot qualify, since their values are already set when this
      // one's loop starts.
      for (int l = 0; l < k && l < 3; ++l)
        if (de == ">Var" + std::to_string(l + 1)) g.ligacao = l;
      if (g.ligacao >= 0 && v[static_cast<size_t>(s * 4 + g.ligacao)].zero) {
        // A link to a variable the study does not have would start at 1
        // unasked.
        r.erro = ErroVariavel(k + 1, s + 1);
        return r;
      }
      if (g.ligacao < 0) {
        const std::optional<double> x = ValorDaFaixa(de);
        if (!x || *x < 1) {
          r.erro = ErroVariavel(k + 1, s + 1);
          return r;
        }
        g.de = static_cast<int>(*x);
      }
      const std::optional<double> a = ValorDaFaixa(ate);
      if (!a || *a < 1) {
        r.erro = ErroVariavel(k + 1, s + 1);
        return r;
      }
      g.ate = static_cast<int>(*a);
      const std::optional<double> p = ValorDaFaixa(passo);
      if (!p || *p < 1) {
        r.erro = ErroPasso(k + 1, s + 1);
        return r;
      }
      g.passo = static_cast<int>(*p);
    }
  Percurso percurso(v);
  if (!percurso.Percorre(false)) {
    r.erro = percurso.erro_;
    return r;
  }
  if (percurso.total_ == 0) {
    r.erro = "A grade de parâmetros não tem nenhum conjunto a testar.";
    return r;
  }
  try {
    percurso.conjuntos_.reserve(static_cast<size_t>(percurso.total_));
    // The result needs no test: the counting pass has already walked these same values without an
    // error.
    percurso.Percorre(true);
  } catch (const std::bad_alloc&) {
    // A grid the memory cannot hold is refused like one too large to count.
    r.erro = "A grade de parâmetros tem conjuntos demais.";
    return r;
  }
  r.grade = GradeParametros{std::move(percurso.conjuntos_)};
  return r;
}

std::string RotuloConjunto(const ConjuntoParametros& c) {
  // The same text the back-test gives the set it tested.
  EntradaBacktest e;
  // The indexes swap: fVar is [variable][slot], the set is [slot][variable].
  for (size_t s = 0; s < 4; ++s)
    for (size_t k = 0; k < 4; ++k) e.fVar[k][s] = c[s][k];
  return TextoDosParametros(e);
}

}  // namespace qv
