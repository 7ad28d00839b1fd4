#include "drawing/registro_objeto.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// Characters (not bytes) of a UTF-8 text.
size_t ContaCaracteres(std::string_view s) {
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

std::string Cabecalho(const RegistroObjeto& r) {
  std::string h;
  h += r.marcaLog;
  h += r.painel;
  h += r.rotulo;
  if (r.PainelPreco()) h += '.';
  return h;
}

std::string Booleano(bool b) { return b ? "True" : "False"; }

std::optional<bool> LeBooleano(std::string_view s) {
  const std::string m = MaiusculasAscii(s);
  if (m == "TRUE" || m == "VERDADEIRO" || m == "-1") return true;
  if (m == "FALSE" || m == "FALSO" || m == "0") return false;
  return std::nullopt;
}

// Cuts the text before the first `sep` from `resto`; nothing when absent.
std::optional<std::string_view> Corta(std::string_view& resto, std::string_view sep) {
  const size_t p = resto.find(sep);
  if (p == std::string_view::npos) return std::nullopt;
  std::string_view campo = resto.substr(0, p);
  resto.remove_prefix(p + sep.size());
  return campo;
}

struct Falha {
  std::string motivo;
};

}  // namespace

std::string NumeroRegistro(double x) {
  // 15 significant digits, the comma the stored files carry, no grouping.
  return TextoNumero(x);
}

std::string PosicaoRegistro(float x) {
  char buf[32];
  auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  // A single-precision position carries its own 7 digits in the exponent
  // form too; widened to a double it would gain digits it never had.
  std::string s(buf, fim);
  for (char& ch : s) {
    if (ch == '.') ch = ',';
    if (ch == 'e') ch = 'E';
  }
  return s;
}

std::optional<double> LeNumeroRegistro(std::string_view texto) {
  // Written with a comma here, with a point by a machine in another locale:
  // either is the decimal sign, and a second one (grouping) is refused.
  std::string s(texto);
  for (char& ch : s)
    if (ch == ',') ch = '.';
  std::optional<double> v = LeNumeroPonto(s);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::string SiglaPeriodo(std::string_view textoPeriodo) {
  // The first three characters, upper-cased (á -> Á as well).
  std::string r;
  size_t n = 0;
  for (size_t i = 0; i < textoPeriodo.size() && n < 3;) {
    unsigned char ch = static_cast<unsigned char>(textoPeriodo[i]);
    size_t len = ch < 0x80 ? 1 : (ch >> 5) == 6 ? 2 : (ch >> 4) == 14 ? 3 : 4;
    std::string c(textoPeriodo.substr(i, len));
    if (len == 1) {
      c = MaiusculasAscii(c);
    } else if (len == 2 && static_cast<unsigned char>(c[0]) == 0xC3) {
      unsigned char b = static_cast<unsigned char>(c[1]);
      if (b >= 0xA0 && b <= 0xBE && b != 0xB7) c[1] = static_cast<char>(b - 0x20);
    }
    r += c;
    i += len;
    ++n;
  }
  return r;
}

std::string SemSeparadorRegistro(std::string texto) {
  const std::string s = "\xE2\x80\xA1";  // U+2021, the separator's character
  for (size_t p; (p = texto.find(s)) != std::string::npos;) texto.erase(p, s.size());
  return texto;
}

std::string EscreveRegistro(const RegistroObjeto& r) {
  std::string s = Cabecalho(r);
  switch (r.tipo) {
    case TipoObjeto::Texto:
      s += PosicaoRegistro(r.a.posBarra) + "@" + r.a.data + "|" + NumeroRegistro(r.a.preco) + "|" +
           std::to_string(r.cor) + "|" + Booleano(r.negrito) + "|" + Booleano(r.italico) + "|" +
           Booleano(r.sublinhado) + "|" + SemSeparadorRegistro(r.texto);
      break;
    case TipoObjeto::Reta:
    case TipoObjeto::Fibo:
      s += PosicaoRegistro(r.a.posBarra) + "@" + r.a.data + "-" + NumeroRegistro(r.a.preco) + "|" +
           PosicaoRegistro(r.b.posBarra) + "@" + r.b.data + "_" + NumeroRegistro(r.b.preco);
      if (r.tipo == TipoObjeto::Reta) {
        s += "*" + std::to_string(r.espessura) + "#" + std::to_string(r.cor);
      } else if (r.espelho == 'C' || r.espelho == 'B') {
        s += r.espelho;
      }
      break;
    case TipoObjeto::Horizontal:
      s += "H0-" + NumeroRegistro(r.a.preco) + "|H100_" + NumeroRegistro(r.b.preco) + "*" +
           std::to_string(r.espessura) + "#" + std::to_string(r.cor);
      break;
  }
  return s;
}

namespace {

RegistroObjeto LeCorpo(std::string_view corpo, ListaObjeto lista, RegistroObjeto r) {
  auto campo = [&](std::string_view sep, const char* nome) {
    std::optional<std::string_view> f = Corta(corpo, sep);
    if (!f) throw Falha{std::string("falta o separador \"") + std::string(sep) + "\" antes de " + nome};
    return *f;
  };
  auto numero = [](std::string_view t, const char* nome) {
    std::optional<double> v = LeNumeroRegistro(t);
    if (!v) throw Falha{std::string(nome) + " não é um número: \"" + std::string(t) + "\""};
    return *v;
  };
  // A bar position is single precision: a value beyond its range is
  // refused here rather than turned into an infinity that the writer would
  // store and the next read refuse.
  auto posicao = [&](std::string_view t, const char* nome) {
    const double v = numero(t, nome);
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
      throw Falha{std::string(nome) + " está fora do intervalo: \"" + std::string(t) + "\""};
    return static_cast<float>(v);
  };
  auto inteiro = [](std::string_view t, const char* nome, long long minimo, long long maximo) {
    std::optional<long long> v = LeInteiro(t);
    if (!v) throw Falha{std::string(nome) + " não é um número inteiro: \"" + std::string(t) + "\""};
    if (*v < minimo || *v > maximo)
      throw Falha{std::string(nome) + " está fora do intervalo: \"" + std::string(t) + "\""};
    return *v;
  };
  constexpr long long kMaxInt = std::numeric_limits<int>::max();
  constexpr long long kMinLong = std::numeric_limits<long>::min(), kMaxLong = std::numeric_limits<long>::max();
  if (lista == ListaObjeto::Texto) {
    r.tipo = TipoObjeto::Texto;
    r.a.posBarra = posicao(campo("@", "a data"), "a posição");
    r.a.data = std::string(campo("|", "o preço"));
    r.a.preco = numero(campo("|", "a cor"), "o preço");
    r.cor = static_cast<long>(inteiro(campo("|", "o negrito"), "a cor", kMinLong, kMaxLong));
    std::optional<bool> n = LeBooleano(campo("|", "o itálico"));
    std::optional<bool> i = LeBooleano(campo("|", "o sublinhado"));
    std::optional<bool> u = LeBooleano(campo("|", "o texto"));
    if (!n || !i || !u) throw Falha{"estilo do texto inválido"};
    r.negrito = *n;
    r.italico = *i;
    r.sublinhado = *u;
    r.texto = std::string(corpo);
    return r;
  }
  const bool horizontal = lista == ListaObjeto::Retas && corpo.find("H100_") != std::string_view::npos;
  if (horizontal) {
    r.tipo = TipoObjeto::Horizontal;
    if (campo("-", "o preço") != "H0") throw Falha{"falta a marca \"H0\""};
    r.a.preco = numero(campo("|", "a marca \"H100\""), "o preço");
    if (campo("_", "o preço") != "H100") throw Falha{"falta a marca \"H100\""};
  } else {
    r.tipo = lista == ListaObjeto::Fibo ? TipoObjeto::Fibo : TipoObjeto::Reta;
    r.a.posBarra = posicao(campo("@", "a data"), "a posição");
    r.a.data = std::string(campo("-", "o preço"));
    r.a.preco = numero(campo("|", "o segundo ponto"), "o preço");
    r.b.posBarra = posicao(campo("@", "a segunda data"), "a segunda posição");
    r.b.data = std::string(campo("_", "o segundo preço"));
  }
  if (r.tipo == TipoObjeto::Fibo) {
    if (!corpo.empty() && (corpo.back() == 'C' || corpo.back() == 'B')) {
      r.espelho = corpo.back();
      corpo.remove_suffix(1);
    }
    r.b.preco = numero(corpo, "o segundo preço");
    return r;
  }
  r.b.preco = numero(campo("*", "a espessura"), "o segundo preço");
  r.espessura = static_cast<int>(inteiro(campo("#", "a cor"), "a espessura", -kMaxInt, kMaxInt));
  r.cor = static_cast<long>(inteiro(corpo, "a cor", kMinLong, kMaxLong));
  return r;
}

// The scale mark and the pane that open every record, into `r`; false, with
// the reason in `erro`, when the record is shorter than `minimo` characters
// or the scale mark is neither "0" nor "1".
bool LeMarcas(std::string_view texto, size_t minimo, RegistroObjeto& r, std::string& erro) {
  if (texto.size() < std::max<size_t>(minimo, 2)) {
    erro = "registro vazio ou curto demais";
    return false;
  }
  r.marcaLog = texto[0];
  r.painel = texto[1];
  if (r.marcaLog != '0' && r.marcaLog != '1') {
    erro = "marca de escala inválida";
    return false;
  }
  return true;
}

}  // namespace

LeituraRegistro LeRegistro(std::string_view texto, ListaObjeto lista) {
  LeituraRegistro l;
  RegistroObjeto r;
  if (!LeMarcas(texto, 2, r, l.erro)) return l;
  if (r.painel != '0') {
    // The auxiliary panes' header runs into the body without a mark; those
    // records are kept as they stand by the lists and painted by their pane.
    l.erro = "registro de painel auxiliar";
    return l;
  }
  const size_t ponto = texto.find('.', 2);
  if (ponto == std::string_view::npos || ContaCaracteres(texto.substr(2, ponto - 2)) != 3) {
    l.erro = "cabeçalho inválido";
    return l;
  }
  r.rotulo = std::string(texto.substr(2, ponto - 2));
  try {
    l.registro = LeCorpo(texto.substr(ponto + 1), lista, std::move(r));
  } catch (const Falha& f) {
    l.erro = f.motivo;
  }
  return l;
}

LeituraRegistro LeRegistroAuxiliar(std::string_view texto, ListaObjeto lista, std::string_view codPeriodo) {
  LeituraRegistro l;
  RegistroObjeto r;
  // Without a period code no record can be of this one's period.
  if (!LeMarcas(texto, codPeriodo.empty() ? texto.size() + 1 : 2 + codPeriodo.size(), r, l.erro)) return l;
  if (r.painel < '1' || r.painel > '3') {
    l.erro = "não é de um painel auxiliar";
    return l;
  }
  if (MaiusculasAscii(texto.substr(2, codPeriodo.size())) != MaiusculasAscii(codPeriodo)) {
    l.erro = "de outro período";
    return l;
  }
  r.rotulo = MaiusculasAscii(codPeriodo);
  try {
    l.registro = LeCorpo(texto.substr(2 + codPeriodo.size()), lista, std::move(r));
  } catch (const Falha& f) {
    l.erro = f.motivo;
  }
  return l;
}

}  // namespace qv
