#include "platform/canvas_estado.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

inline bool Finitos(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
inline bool Finitos(double a, double b, double c, double d) { return Finitos(a, b) && Finitos(c, d); }

// Calls f for each line of the text: split at "\n", a "\r" before it dropped.
// An empty text is one empty line.
template <typename F>
void ParaCadaLinha(std::string_view texto, F&& f) {
  size_t inicio = 0;
  while (true) {
    const size_t fim = texto.find('\n', inicio);
    std::string_view linha = texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    const bool ultima = fim == std::string_view::npos;
    f(linha, ultima);
    if (ultima) return;
    inicio = fim + 1;
  }
}

}  // namespace

TamanhoTexto MetricaFixa(std::string_view linha, const Fonte& fonte) {
  const double em = fonte.tamanho * 96.0 / 72.0;
  size_t caracteres = 0;
  for (char c : linha) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
  }
  return {caracteres * em * 0.5, em * 1.2};
}

CanvasEstado::CanvasEstado(int larguraPixels, int alturaPixels) {
  DefineTamanhoPixels(larguraPixels, alturaPixels);
}

void CanvasEstado::DefineTamanhoPixels(int largura, int altura) {
  larguraPixels_ = std::max(largura, 0);
  alturaPixels_ = std::max(altura, 0);
  AtualizaEfetiva();
}

void CanvasEstado::AtualizaEfetiva() {
  efEsquerda_ = EscalaEsquerda();
  efTopo_ = EscalaTopo();
  efLargura_ = EscalaLargura();
  efAltura_ = EscalaAltura();
  efLarguraPx_ = LarguraPixels();
  efAlturaPx_ = AlturaPixels();
  efInversoLargura_ = 1.0 / efLargura_;
  efInversoAltura_ = 1.0 / efAltura_;
  ++geracaoEscala_;
}

void CanvasEstado::DefineEscala(double esquerda, double topo, double largura, double altura) {
  if (!Finitos(esquerda, topo, largura, altura) || largura == 0 || altura == 0) return;
  escalaUsuario_ = true;
  esquerda_ = esquerda;
  topo_ = topo;
  largura_ = largura;
  altura_ = altura;
  AtualizaEfetiva();
}

double CanvasEstado::EscalaEsquerda() const { return escalaUsuario_ ? esquerda_ : 0.0; }
double CanvasEstado::EscalaTopo() const { return escalaUsuario_ ? topo_ : 0.0; }

// The twips scale of a zero-sized surface still has a non-zero extent, so
// conversions never divide by zero.
double CanvasEstado::EscalaLargura() const {
  if (escalaUsuario_) return largura_;
  return larguraPixels_ > 0 ? larguraPixels_ * kTwipsPorPixel : kTwipsPorPixel;
}

double CanvasEstado::EscalaAltura() const {
  if (escalaUsuario_) return altura_;
  return alturaPixels_ > 0 ? alturaPixels_ * kTwipsPorPixel : kTwipsPorPixel;
}

void CanvasEstado::Limpa() {
  PreencheFundo();
  MovePara(0, 0);
}

void CanvasEstado::Linha(double x1, double y1, double x2, double y2) {
  CanvasEstado::Linha(x1, y1, x2, y2, corCaneta_);
}

void CanvasEstado::Linha(double x1, double y1, double x2, double y2, Cor cor) {
  if (!Finitos(x1, y1, x2, y2)) return;
  DesenhaLinha(x1, y1, x2, y2, cor);
  MovePara(x2, y2);
}

void CanvasEstado::Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {
  if (!Finitos(x1, y1, x2, y2)) return;
  DesenhaCaixa(x1, y1, x2, y2, cor, preenchida);
  MovePara(x2, y2);
}

void CanvasEstado::Circulo(double x, double y, double raio, Cor cor, double aspecto) {
  if (!Finitos(x, y, raio, aspecto) || raio < 0 || aspecto <= 0) return;
  DesenhaCirculo(x, y, raio, cor, aspecto);
  MovePara(x, y);
}

void CanvasEstado::Ponto(double x, double y, Cor cor) {
  if (!Finitos(x, y)) return;
  DesenhaPonto(x, y, cor);
  MovePara(x, y);
}

void CanvasEstado::Imprime(std::string_view textoUtf8) {
  const double x0 = atualX_;
  double y = atualY_;
  double larguraUltima = 0;
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool ultima) {
    if (!linha.empty()) DesenhaTexto(x0, y, linha);
    const TamanhoTexto t = MedeLinha(linha);
    if (ultima) {
      larguraUltima = t.largura;
    } else {
      y += EscalaY(t.altura, Unidade::Pixel, Unidade::Usuario);
    }
  });
  MovePara(x0 + EscalaX(larguraUltima, Unidade::Pixel, Unidade::Usuario), y);
}

double CanvasEstado::LarguraTexto(std::string_view textoUtf8) {
  double maior = 0;
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool) {
    maior = std::max(maior, MedeLinha(linha).largura);
  });
  return EscalaX(maior, Unidade::Pixel, Unidade::Usuario);
}

double CanvasEstado::AlturaTexto(std::string_view textoUtf8) {
  double total = 0;
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool) { total += MedeLinha(linha).altura; });
  return EscalaY(total, Unidade::Pixel, Unidade::Usuario);
}

TamanhoTexto CanvasEstado::MedeLinha(std::string_view linha) {
  return metrica_ ? metrica_(linha, fonte_) : MetricaFixa(linha, fonte_);
}

void CanvasEstado::DefineCorFundo(Cor cor) {
  if (cor == corFundo_) return;
  corFundo_ = cor;
  PreencheFundo();
}

void CanvasEstado::DefineLarguraTraco(int pixels) {
  if (pixels >= 1) larguraTraco_ = pixels;
}

void CanvasEstado::DefineEstiloTraco(EstiloLinha estilo) {
  const int v = static_cast<int>(estilo);
  if (v >= 0 && v <= static_cast<int>(EstiloLinha::InternoSolido)) estiloTraco_ = estilo;
}

void CanvasEstado::DefineEstiloPreench(EstiloPreenchimento estilo) {
  const int v = static_cast<int>(estilo);
  if (v >= 0 && v <= static_cast<int>(EstiloPreenchimento::CruzDiagonal)) estiloPreench_ = estilo;
}

void CanvasEstado::DefineFonte(const Fonte& fonte) {
  const double tamanho = fonte_.tamanho;
  fonte_ = fonte;
  if (!(std::isfinite(fonte.tamanho) && fonte.tamanho > 0)) fonte_.tamanho = tamanho;
}

void CanvasEstado::DefineTamanhoFonte(double pontos) {
  if (std::isfinite(pontos) && pontos > 0) fonte_.tamanho = pontos;
}

void CanvasEstado::DefinePontoAtualX(double x) {
  if (std::isfinite(x)) atualX_ = x;
}

void CanvasEstado::DefinePontoAtualY(double y) {
  if (std::isfinite(y)) atualY_ = y;
}

}  // namespace qv
