#include "common/email_alerta.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cctype>
#include <vector>

namespace qv {

namespace {

std::string Le(std::string_view chave) { return LeConfig(kAplicacao, kSecaoEmailAlerta, chave); }

bool ComecaSemCaixa(std::string_view texto, size_t pos, std::string_view parte) {
  if (texto.size() - pos < parte.size()) return false;
  for (size_t k = 0; k < parte.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(texto[pos + k])) != parte[k]) return false;
  return true;
}

std::string TextoDoCorpo(std::string_view m) {
  std::string r;
  for (size_t i = 0; i < m.size();) {
    if (m.compare(i, 2, "\xC2\xA0") == 0) {
      r += ' ';
      i += 2;
    } else if (m[i] == '|') {
      r += '\n';
      ++i;
    } else if (m[i] == '<') {
      if (ComecaSemCaixa(m, i, "<br") || ComecaSemCaixa(m, i, "<p") || ComecaSemCaixa(m, i, "</p")) r += '\n';
      const size_t fim = m.find('>', i);
      if (fim == std::string_view::npos) {
        r += m.substr(i);
        break;
      }
      i = fim + 1;
    } else {
      r += m[i++];
    }
  }
  return r;
}

}  // namespace

ConfigSmtp LeConfigEmailAlerta() {
  ConfigSmtp c;
  c.servidor = Le("Servidor");
  if (const auto p = LeInteiro(Le("Porta")); p && *p > 0 && *p <= 65535) c.porta = static_cast<int>(*p);
  c.usuario = Le("Usuario");
  c.senha = Le("Senha");
  c.remetente = Le("Remetente");
  return c;
}

bool GravaConfigEmailAlerta(const ConfigSmtp& c, const std::optional<std::string>& novaSenha) {
  std::vector<ValorConfig> v = {{std::string(kSecaoEmailAlerta), "Servidor", c.servidor},
                                {std::string(kSecaoEmailAlerta), "Porta", std::to_string(c.porta)},
                                {std::string(kSecaoEmailAlerta), "Usuario", c.usuario},
                                {std::string(kSecaoEmailAlerta), "Remetente", c.remetente}};
  if (novaSenha) v.push_back({std::string(kSecaoEmailAlerta), "Senha", *novaSenha});
  return GravaConfigLote(kAplicacao, v);
}

bool SenhaEmailGuardada() { return !Le("Senha").empty(); }

std::string ProblemaConfigEmail(const std::string& servidor, const std::string& porta, const std::string& remetente) {
  if (servidor.empty()) return "Informe o servidor de e-mail.";
  if (servidor.find_first_of("/@ \t\r\n:") != std::string::npos) return "Servidor de e-mail inválido.";
  const auto p = LeInteiro(porta);
  if (!p || *p < 1 || *p > 65535) return "Porta inválida: use um número de 1 a 65535.";
  if (!EnderecoEmailValido(remetente)) return "E-mail do remetente inválido.";
  return {};
}

std::optional<MensagemEmail> MensagemDaLinha(std::string_view linha) {
  std::string_view campos[5];
  size_t p = 0;
  for (auto& c : campos) {
    const size_t v = linha.find(',', p);
    if (v == std::string_view::npos) return std::nullopt;
    c = linha.substr(p, v - p);
    p = v + 1;
  }
  const std::string_view tipo = campos[2], simbolo = campos[3], preco = campos[4];
  MensagemEmail m;
  m.destinatario = std::string(campos[1]);
  std::string assunto = "Quorvex - ";
  if (tipo == "C")
    assunto += "Sinal de Compra";
  else if (tipo == "V")
    assunto += "Sinal de Venda";
  else if (tipo == "E")
    assunto += "Aviso de Erro";
  else if (tipo.size() == 2 && tipo[0] == 'T')
    assunto += "Teste de E-mail";
  else
    assunto += "Aviso";
  if (!simbolo.empty()) assunto += " - " + std::string(simbolo);
  if (const auto centavos = LeInteiro(preco); centavos && *centavos != 0)
    assunto += " - " + FormataNumero(static_cast<double>(*centavos) / 100, 2, true);
  m.assunto = assunto;
  m.corpo = TextoDoCorpo(linha.substr(p));
  return m;
}

}  // namespace qv
