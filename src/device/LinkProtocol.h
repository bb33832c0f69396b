#pragma once

#include <QtGlobal>

// Bytes of the monitor's request/response link, shared by the program side (XDumper2) and the
// simulated device side (SimulatedMonitor).
//
// Request frame, 1152 bytes: 0 start byte 0xAC, 1 command, 15..34 file name (Latin-1,
// zero-padded), 35..38 block count (little-endian), 1151 CRC-8 of bytes 0..1150.
// Response, 640 bytes: 1 status (0 = ACKCMD_OK), 4..7 value (little-endian), 4..638 file data.
// Large-file block: block count x 640 bytes, file data from offset 5.
namespace LinkProtocol {
constexpr int FrameSize = 1152;
constexpr int ResponseSize = 640;
constexpr int InfoRequestSize = 640;
constexpr int DeviceInfoSize = 30;
constexpr int PieceSize = 635;     // data bytes per normal-file response
constexpr int BlockDataOffset = 5; // first data byte of a large-file block

constexpr quint8 StartByte = 0xAC;
constexpr quint8 InfoRequestByte = 0x43; // every byte of the device-information request

constexpr int CommandOffset = 1;
constexpr int NameOffset = 15;
constexpr int NameFieldSize = 20;
constexpr int MaxNameLength = NameFieldSize - 1; // the name keeps a trailing zero byte
constexpr int BlockCountOffset = 35;
constexpr int CheckOffset = FrameSize - 1;

constexpr int StatusOffset = 1;
constexpr int ValueOffset = 4;
constexpr int DataOffset = 4;
constexpr int InfoOffset = 4;

constexpr quint8 AckOk = 0; // ACKCMD_OK

constexpr quint8 CmdCloseLink = 0x04;
constexpr quint8 CmdPing = 0x06;
constexpr quint8 CmdOpenFile = 0x0B;
constexpr quint8 CmdReadFile = 0x0C;
constexpr quint8 CmdCloseFile = 0x0D;
constexpr quint8 CmdFileCount = 0x1B;
constexpr quint8 CmdOpenLargeFile = 0x1E;
constexpr quint8 CmdReadLargeBlock = 0x1F;
constexpr quint8 CmdCloseLargeFile = 0x20;
} // namespace LinkProtocol
