// Placeholder until the encoders arrive.
