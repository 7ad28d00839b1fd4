#pragma once
// The system and usage report the access request and the status upload
// carry: the action, the memory, the system, the processor, the program's
// version, date, last access and size, the agent, the program folder, the
// host name and address and the accepted logins of the last 31 days' order
// logs, as URL parameters, encoded in Base64.
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

class Relogio;

// What the report says of the machine and the installation, gathered apart
// so that the text is plain computation.
struct DadosSistema {
  // Memory, system and processor come together or not at all.
  std::optional<uint64_t> memoriaBytes;
  std::string sistema;      // "<name> - Linux _ <release>"
  std::string processador;  // "<type> - x<count>"
  std::string dataPrograma, acessoPrograma, tamanhoPrograma;  // empty when unreadable
  bool agente = false;      // Pref\Agente is "OK"
  std::string pasta;        // the program folder
  std::string host, ip;
  std::optional<int> loginsAceitos;  // none when no order log exists
};

// The report text before encoding: "&AcaoD=...&" with every "\" doubled.
std::string TextoRelatorioSistema(const DadosSistema& d, bool atualiza);

// The megabytes as "16.384 MB": rounded, with the Brazilian digit grouping.
std::string MegabytesAgrupados(uint64_t bytes);

// The system text from os-release's NAME and uname's release.
std::string TextoSistema(const std::string& nome, const std::string& versao);

// The processor text from uname's machine and the processors online.
std::string TextoProcessador(const std::string& maquina, int quantos);

// "Login Aceito" counted in `texto` (each occurrence, overlapping ones too).
int ContaLoginsAceitos(const std::string& texto);

// The machine and the installation as they are now; the order logs of the
// last days are counted back from `relogio`'s today.
DadosSistema ColetaDadosSistema(const Relogio& relogio);

// CodificaBase64 of the text of the data gathered now.
std::string MontaRelatorioSistema(const Relogio& relogio, bool atualiza);

}  // namespace qv
