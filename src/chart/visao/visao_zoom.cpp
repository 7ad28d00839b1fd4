#include "chart/visao/visao_zoom.h"

#include "chart/carga/chaves_grafico.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace qv {
namespace {

// Dias is a 16-bit count where the layouts and the other windows read it.
constexpr int kDiasMaximo = 32767;

bool EmBusca(const ServicosVisao& g) { return g.buscaEmCurso(); }

// The whole part of a number typed in the zoom box, within the 16-bit range.
std::optional<int> LeContagem(std::string_view texto) {
  const std::optional<double> x = LeNumero(texto);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return static_cast<int>(std::clamp(std::trunc(*x), -double(kDiasMaximo), double(kDiasMaximo)));
}

int ContagemPreferida() {
  return LeContagem(LeConfig(kAplicacao, kSecaoPref, kChaveDias)).value_or(kDiasPadrao);
}

// The last `contagem` bars: Cf = n, Co = n - contagem; a view of at least n
// bars starts at bar 1 (the rescale sets Co = 1 and ZZ).
void MostraUltimas(EstadoJanelaGrafico& e, int contagem, const ServicosVisao& g) {
  VisaoGrafico& v = e.visao;
  const int n = e.serie.n();
  v.Cf = n;
  v.Dias = contagem;
  if (n - contagem >= 1) {
    v.Co = n - contagem;
    v.ZZ = false;
  } else {
    v.Co = 0;
    v.ZZ = true;
  }
  MaxMin(e, 0, 0, g);
}

// The count the zoom keys step from: the box, else the bars shown, else the
// preference.
int ContagemAtual(const EstadoJanelaGrafico& e) {
  if (const std::optional<int> c = LeContagem(e.zoom); c && *c > 0) return *c;
  if (e.visao.Dias > 0) return e.visao.Dias;
  return std::max(ContagemPreferida(), 1);
}

}  // namespace

int PassoZoomMais(int dias) {
  if (dias <= 5) return std::max(dias - 1, 1);
  return dias * 9 / 10;
}

int PassoZoomMenos(int dias, int n) {
  if (dias < 1) return 1;
  if (dias >= n) return dias;
  // The smallest count whose "+" step gives `dias` back: ceil(dias * 10 / 9).
  return std::min((dias * 10 + 8) / 9, n);
}

bool AplicaZoom(EstadoJanelaGrafico& e, const ServicosVisao& g) {
  if (EmBusca(g)) return false;
  int contagem = LeContagem(e.zoom).value_or(ContagemPreferida());
  if (contagem <= 0) contagem = 1;
  e.zoom = std::to_string(contagem);

  const int n = e.serie.n();
  // Entries past the loaded bars (and entry 0) always read empty here, so the
  // close test of the stored arrays holds whenever the rest does.
  if (contagem >= n && contagem > 1 && e.megaHist && e.valores.periodo == Periodo::Diario &&
      e.tagLblDias.empty() && e.serie.Fech(n > 753 ? 0 : n + 1) == 0) {
    g.carregaPapel();
    // Once per load: the next load clears the tag again.
    e.tagLblDias.assign(1, '1');
  }
  MostraUltimas(e, contagem, g);
  return true;
}

int TeclaZoom(EstadoJanelaGrafico& e, int KeyAscii, const ServicosVisao& g) {
  switch (KeyAscii) {
    case kTeclaMais:
    case kTeclaMenos:
      g.focoGrafico();
      TeclaGrafico(e, KeyAscii, g);
      return 0;
    case kTeclaEnter:
      AplicaZoom(e, g);
      return KeyAscii;
    default:
      return KeyAscii;
  }
}

void TeclaGrafico(EstadoJanelaGrafico& e, int KeyAscii, const ServicosVisao& g) {
  switch (KeyAscii) {
    case kTeclaMais:
    case kTeclaMenos: {
      if (EmBusca(g)) return;
      const int c = ContagemAtual(e);
      const int novo = KeyAscii == kTeclaMais ? PassoZoomMais(c) : PassoZoomMenos(c, e.serie.n());
      e.zoom = std::to_string(novo);
      AplicaZoom(e, g);
      return;
    }
    case kTeclaEsc:
      g.desarmaFerramentas();
      return;
    default:
      return;
  }
}

bool RolaGrafico(EstadoJanelaGrafico& e, int sentido, const ServicosVisao& g) {
  VisaoGrafico& v = e.visao;
  const int n = e.serie.n();
  if (v.Dias < 1 || sentido == 0) return false;
  // A fifth of the view, at least one bar: below 5 bars a fifth is 0 and the
  // key would do nothing.
  const int passo = LeConfig(kAplicacao, kSecaoPref, kChaveDireitaEsquerda).empty() ? std::max(v.Dias / 5, 1) : 1;
  int novo;
  if (sentido < 0) {
    novo = v.Co - passo;
    if (novo <= 0) return false;
  } else {
    novo = std::min(v.Co + passo, n - v.Dias);
    if (novo <= v.Co) return false;
  }
  v.Co = novo;
  v.Cf = std::min(v.Co + v.Dias, n);
  v.ZZ = false;
  MaxMin(e, 0, 0, g);
  return true;
}

void TeclaBaixoGrafico(EstadoJanelaGrafico& e, int KeyCode, int Shift, const ServicosVisao& g) {
  g.teclaFuncao(KeyCode, (Shift & kMascaraShift) != 0, (Shift & kMascaraAlt) != 0,
        (Shift & kMascaraCtrl) != 0);
  if (Shift == kMascaraShift) {
    VisaoGrafico& v = e.visao;
    switch (KeyCode) {
      case kTeclaEsquerda: RolaGrafico(e, -1, g); break;
      case kTeclaDireita: RolaGrafico(e, 1, g); break;
      case kTeclaCima: MaxMin(e, -1, 0, g); break;
      case kTeclaBaixo: MaxMin(e, 0, -1, g); break;
      case kTecla0:
        v.Linka = false;
        v.MaxConta = v.MinConta = v.CimaBaixo = 0;
        MaxMin(e, 0, 0, g);
        break;
      default: break;
    }
  }
  g.focoGrafico();
}

namespace {

// The deferred zoom's view: the box's count made valid, the last `count`
// bars shown and rescaled.
void MostraZoomAdiado(EstadoJanelaGrafico& e, const ServicosVisao& g) {
  const int n = e.serie.n();
  int contagem = LeContagem(e.zoom).value_or(kDiasPadrao);
  if (contagem > n) contagem = n;
  if (contagem <= 0) contagem = 1;
  e.zoom = std::to_string(contagem);
  MostraUltimas(e, contagem, g);
}

}  // namespace

bool TiqueTimer1(EstadoJanelaGrafico& e, const ServicosVisao& g) {
  if (EmBusca(g)) return false;
  e.timer1 = false;
  MostraZoomAdiado(e, g);
  return true;
}

bool AntecipaZoomAdiado(EstadoJanelaGrafico& e, const ServicosVisao& g) {
  if (!e.timer1 || e.visao.Cf >= 1 || EmBusca(g)) return false;
  MostraZoomAdiado(e, g);
  return true;
}

}  // namespace qv
