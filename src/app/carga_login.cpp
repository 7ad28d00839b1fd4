#include "app/carga_login.h"

#include "common/md5.h"
#include "platform/textos.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

std::string SemCrLf(std::string t) {
  for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 2);
  return t;
}

std::string Apara(std::string_view t) { return std::string(AparaEspacos(t)); }

std::string Sem(std::string_view t, std::string_view tirar) {
  std::string r;
  for (char c : t)
    if (tirar.find(c) == std::string_view::npos) r += c;
  return r;
}

}  // namespace

std::string EscapaConsulta(std::string_view t) {
  std::string r;
  for (char c : t) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 128) {
      r += c;
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", u);
      r += buf;
    }
  }
  return r;
}

bool RegraSenha(std::string_view senha) {
  if (senha == kSentinelaSemSenha) return true;
  if (senha.size() < 6 || senha.size() > 12) return false;
  bool digito = false, outro = false;
  for (char c : senha) (Digito(c) ? digito : outro) = true;
  return digito && outro;
}

std::string LimpaLogin(std::string_view texto) { return Sem(Apara(texto), ".- "); }

std::string LimpaCpfDigitado(std::string_view texto) { return Sem(Apara(texto), ".-, "); }

bool LidoComoNumero(std::string_view texto, double* valor) {
  const std::string t = Apara(texto);
  if (t.empty()) return false;
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  size_t digitos = 0;
  while (i < t.size() && Digito(t[i])) ++i, ++digitos;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Digito(t[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && Digito(t[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  if (i != t.size()) return false;
  if (valor) *valor = std::strtod(t.c_str(), nullptr);
  return true;
}

std::string CampoRelogio(double segundos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(segundos)));
  const std::string texto = Sem(buf, ",.");
  return texto.size() <= 3 ? texto : texto.substr(texto.size() - 3);
}

std::string CargaLogin(std::string_view login, char marca, double segundos, std::string_view senhaEnviada) {
  std::string campo = "0000000" + std::string(login);
  if (campo.size() > 11) campo = campo.substr(campo.size() - 11);
  std::string carga = campo;
  carga += marca;
  carga += CampoRelogio(segundos);
  carga += CalculaMD5(senhaEnviada);
  carga += marca;
  return carga;
}

std::string PedidoLogin(const PedidoLoginDados& d) {
  return SemCrLf(d.prefixo + "auti.asp?" + d.token + "a=" + d.hashLogin + "&Versao=" + d.versao +
                 "&c=" + EscapaConsulta(d.cpf) + "&e=" + EscapaConsulta(d.fmx));
}

bool LeCargaLogin(std::string_view carga, CargaLida& lida, size_t* erro) {
  const auto falha = [&](size_t onde) {
    if (erro) *erro = onde;
    return false;
  };
  if (carga.size() < 1 + 1 + 1 + 32 + 1) return falha(carga.size());
  const char marca = carga.back();
  if (marca != kMarcaSemSenha && marca != kMarcaComSenha && marca != kMarcaTrocaSenha) return falha(carga.size() - 1);
  const size_t primeira = carga.find(marca);
  const size_t inicioDigest = carga.size() - 1 - 32;
  if (primeira == 0 || primeira >= inicioDigest) return falha(primeira);
  for (size_t i = 0; i < primeira; ++i)
    if (!std::isalnum(static_cast<unsigned char>(carga[i]))) return falha(i);
  if (inicioDigest - primeira - 1 < 1 || inicioDigest - primeira - 1 > 3) return falha(primeira + 1);
  for (size_t i = primeira + 1; i < inicioDigest; ++i)
    if (!Digito(carga[i])) return falha(i);
  for (size_t i = inicioDigest; i < carga.size() - 1; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(carga[i])) || std::isupper(static_cast<unsigned char>(carga[i])))
      return falha(i);
  lida.login = std::string(carga.substr(0, primeira));
  lida.marca = marca;
  lida.relogio = std::string(carga.substr(primeira + 1, inicioDigest - primeira - 1));
  lida.digest = std::string(carga.substr(inicioDigest, 32));
  return true;
}

}  // namespace qv
