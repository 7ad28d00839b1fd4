/*
 * Writes each call as a line of text such as Linha(0,0,10,2.5), then passes it to CanvasEstado so
 * that scale, pen, font and current point stay right for whoever reads them. Recording comes
 * first, so the list holds what the caller asked for, including values the base then refuses.
 * Numbers, colours and texts each go through their own formatter, which gives equal arguments
 * equal spelling. Texto joins the recorded calls in the order they were made.
 */
#include "platform/canvas_gravador.h"

#include <cmath>
#include <cstdio>

namespace qv {
namespace {

// Joins the recorded arguments: Chamada("Linha", a, b, ...).
void Anexa(std::string& s, const std::string& parte) { s += parte; }
// Needed beside the std::string overload: without it a literal would convert to bool and be
// written as 1.
void Anexa(std::string& s, const char* parte) { s += parte; }
void Anexa(std::string& s, double v) { s += NumeroGravado(v); }
void Anexa(std::string& s, int v) { s += std::to_string(v); }
void Anexa(std::string& s, bool v) { s += v ? "1" : "0"; }

template <typename... A>
std::string Chamada(const char* nome, const A&... args) {
  std::string s = nome;
  s += '(';
  // The fold below goes through the arguments from left to right, and only the first finds this
  // true and gets no comma: Chamada("Linha", 1.0, 2.5) gives Linha(1,2.5).
  bool primeiro = true;
  ((s += primeiro ? "" : ",", primeiro = false, Anexa(s, args)), ...);
  s += ')';
  return s;
}

}  // namespace

std::string NumeroGravado(double valor) {
  // Spelled out here because printf's text for NaN and infinity can vary between C libraries, in
  // sign for one.
  if (std::isnan(valor)) return "nan";
  if (std::isinf(valor)) return valor > 0 ? "inf" : "-inf";
  char buf[64];
  // 2.5 prints as 2.5000 and is cut to 2.5; 100 prints as 100.0000, and the point stops the loop
  // before the zeros of 100 itself.
  std::snprintf(buf, sizeof buf, "%.4f", valor);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 rounds to -0.0000 and is cut to -0; it must read the same as
  // zero.
  if (s == "-0") s = "0";
  return s;
}

std::string CorGravada(Cor cor) {
  char buf[16];
  // Plain colours get six digits and larger values eight: 0xFF gives &H0000FF, 0x8000000F gives
  // &H8000000F.
  std::snprintf(buf, sizeof buf, cor > 0xFFFFFFu ? "&H%08X" : "&H%06X", static_cast<unsigned>(cor));
  return buf;
}

// Escapes line breaks and other control characters so that a text stays on the line of its call; a
// quote is doubled and a backslash too, which keeps them apart from the closing quote and the
// escapes.
std::string TextoGravado(std::string_view texto) {
  std::string s = "\"";
  for (char c : texto) {
    switch (c) {
      case '"': s += "\"\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\t': s += "\\t"; break;
      default:
        // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up are negative and
        // would be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          s += buf;
        } else {
          s += c;
        }
    }
  }
  s += '"';
  return s;
}

const char* NomeEstilo(EstiloLinha estilo) {
  switch (estilo) {
    case EstiloLinha::Solido: return "Solido";
    case EstiloLinha::Tracejado: return "Tracejado";
    case EstiloLinha::Pontilhado: return "Pontilhado";
    case EstiloLinha::TracoPonto: return "TracoPonto";
    case EstiloLinha::TracoPontoPonto: return "TracoPontoPonto";
    case EstiloLinha::Invisivel: return "Invisivel";
    case EstiloLinha::InternoSolido: return "InternoSolido";
  }
  // Reached by a number cast to the enum that matches no case; the recorder asks for the name
  // before the base refuses the value.
  return "?";
}

const char* NomeEstilo(EstiloPreenchimento estilo) {
  switch (estilo) {
    case EstiloPreenchimento::Solido: return "Solido";
    case EstiloPreenchimento::Transparente: return "Transparente";
    case EstiloPreenchimento::LinhasHorizontais: return "LinhasHorizontais";
    case EstiloPreenchimento::LinhasVerticais: return "LinhasVerticais";
    case EstiloPreenchimento::DiagonalAscendente: return "DiagonalAscendente";
    case EstiloPreenchimento::DiagonalDescendente: return "DiagonalDescendente";
    case EstiloPreenchimento::Cruz: return "Cruz";
    case EstiloPreenchimento::CruzDiagonal: return "CruzDiagonal";
  }
  return "?";
}

std::string CanvasGravador::Texto() const {
  std::string s;
  for (const auto& c : chamadas_) {
    s += c;
    // Each call ends with a break, the last one too; with nothing recorded the result is empty.
    s += '\n';
  }
  return s;
}

void CanvasGravador::DefineEscala(double esquerda, double topo, double largura, double altura) {
  // A zero or non-finite extent is recorded as well, though the base then keeps the old scale.
  chamadas_.push_back(Chamada("DefineEscala", esquerda, topo, largura, altura));
  CanvasEstado::DefineEscala(esquerda, topo, largura, altura);
}

void CanvasGravador::Limpa() {
  chamadas_.push_back("Limpa()");
  CanvasEstado::Limpa();
}

void CanvasGravador::Linha(double x1, double y1, double x2, double y2) {
  // Has no colour because the caller gave none; the base takes the pen colour and calls its own
  // five-argument Linha directly, so no second line is added.
  chamadas_.push_back(Chamada("Linha", x1, y1, x2, y2));
  CanvasEstado::Linha(x1, y1, x2, y2);
}

void CanvasGravador::Linha(double x1, double y1, double x2, double y2, Cor cor) {
  chamadas_.push_back(Chamada("Linha", x1, y1, x2, y2, CorGravada(cor)));
  CanvasEstado::Linha(x1, y1, x2, y2, cor);
}

void CanvasGravador::Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {
  // BF marks a filled box and B an outline, as in Caixa(0,0,10,5,&H0000FF,BF).
  chamadas_.push_back(Chamada("Caixa", x1, y1, x2, y2, CorGravada(cor), preenchida ? "BF" : "B"));
  CanvasEstado::Caixa(x1, y1, x2, y2, cor, preenchida);
}

void CanvasGravador::Circulo(double x, double y, double raio, Cor cor, double aspecto) {
  // The aspect is written even when the caller left it at its default, where it reads as a closing
  // 1.
  chamadas_.push_back(Chamada("Circulo", x, y, raio, CorGravada(cor), aspecto));
  CanvasEstado::Circulo(x, y, raio, cor, aspecto);
}

void CanvasGravador::Ponto(double x, double y, Cor cor) {
  chamadas_.push_back(Chamada("Ponto", x, y, CorGravada(cor)));
  CanvasEstado::Ponto(x, y, cor);
}

void CanvasGravador::Imprime(std::string_view textoUtf8) {
  // One entry for the whole text, however many lines the base splits it into.
  chamadas_.push_back(Chamada("Imprime", TextoGravado(textoUtf8)));
  CanvasEstado::Imprime(textoUtf8);
}

void CanvasGravador::DefineCorCaneta(Cor cor) {
  chamadas_.push_back(Chamada("DefineCorCaneta", CorGravada(cor)));
  CanvasEstado::DefineCorCaneta(cor);
}

void CanvasGravador::DefineCorFundo(Cor cor) {
  // Recorded even if the colour is the one in force, a case in which the base does not refill the
  // surface.
  chamadas_.push_back(Chamada("DefineCorFundo", CorGravada(cor)));
  CanvasEstado::DefineCorFundo(cor);
}

void CanvasGravador::DefineLarguraTraco(int pixels) {
  // A width below 1 shows up here while LarguraTraco() goes on giving the old one.
  chamadas_.push_back(Chamada("DefineLarguraTraco", pixels));
  CanvasEstado::DefineLarguraTraco(pixels);
}

void CanvasGravador::DefineEstiloTraco(EstiloLinha estilo) {
  chamadas_.push_back(Chamada("DefineEstiloTraco", NomeEstilo(estilo)));
  CanvasEstado::DefineEstiloTraco(estilo);
}

void CanvasGravador::DefineCorPreenchimento(Cor cor) {
  chamadas_.push_back(Chamada("DefineCorPreenchimento", CorGravada(cor)));
  CanvasEstado::DefineCorPreenchimento(cor);
}

void CanvasGravador::DefineEstiloPreench(EstiloPreenchimento estilo) {
  chamadas_.push_back(Chamada("DefineEstiloPreench", NomeEstilo(estilo)));
  CanvasEstado::DefineEstiloPreench(estilo);
}

void CanvasGravador::DefineFonte(const Fonte& fonte) {
  // The three flags are written as 1 or 0, so a bold 9-point font named x gives
  // DefineFonte("x",9,1,0,0).
  chamadas_.push_back(Chamada("DefineFonte", TextoGravado(fonte.nome), fonte.tamanho, fonte.negrito,
                              fonte.italico, fonte.sublinhado));
  CanvasEstado::DefineFonte(fonte);
}

void CanvasGravador::DefineNomeFonte(std::string_view nome) {
  chamadas_.push_back(Chamada("DefineNomeFonte", TextoGravado(nome)));
  CanvasEstado::DefineNomeFonte(nome);
}

void CanvasGravador::DefineTamanhoFonte(double pontos) {
  // A size of 0 or less is recorded but leaves the font's size as it was.
  chamadas_.push_back(Chamada("DefineTamanhoFonte", pontos));
  CanvasEstado::DefineTamanhoFonte(pontos);
}

void CanvasGravador::DefineNegrito(bool negrito) {
  chamadas_.push_back(Chamada("DefineNegrito", negrito));
  CanvasEstado::DefineNegrito(negrito);
}

void CanvasGravador::DefineItalico(bool italico) {
  chamadas_.push_back(Chamada("DefineItalico", italico));
  CanvasEstado::DefineItalico(italico);
}

void CanvasGravador::DefineSublinhado(bool sublinhado) {
  chamadas_.push_back(Chamada("DefineSublinhado", sublinhado));
  CanvasEstado::DefineSublinhado(sublinhado);
}

void CanvasGravador::DefinePontoAtualX(double x) {
  // Only explicit settings appear; when a drawing call moves the current point, the base writes it
  // directly and no entry is made.
  chamadas_.push_back(Chamada("DefinePontoAtualX", x));
  CanvasEstado::DefinePontoAtualX(x);
}

void CanvasGravador::DefinePontoAtualY(double y) {
  chamadas_.push_back(Chamada("DefinePontoAtualY", y));
  CanvasEstado::DefinePontoAtualY(y);
}

}  // namespace qv
